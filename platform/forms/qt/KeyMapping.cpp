/*
 * Translates a Qt key value in three steps: function keys by offset, named keys by table, other
 * characters unchanged.
 */
#include "platform/forms/qt/KeyMapping.h"

#include <Qt>
#include <array>
#include <utility>

#include "platform/forms/KeyCodes.h"

namespace forms {
namespace {

// Qt numbers keys that have no character from here up, beyond every Unicode code point.
constexpr int kFirstNamedKey = 0x01000000;
constexpr int kFunctionKeys = 12;

// Qt reports Shift+Tab as Key_Backtab, so it shares Tab's code.
constexpr std::array<std::pair<int, int>, 22> kNamedKeys{{
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, keys::kTab},       {Qt::Key_Return, keys::kReturn},
    {Qt::Key_Enter, keys::kReturn}, {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},        {Qt::Key_Pause, 19},             {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, keys::kEscape}, {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},              {Qt::Key_Left, keys::kLeft},
    {Qt::Key_Up, keys::kUp},  {Qt::Key_Right, keys::kRight},   {Qt::Key_Down, keys::kDown},
    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},            {Qt::Key_Backtab, keys::kTab},
    {Qt::Key_Menu, 93},
}};

}  // namespace

int FormKeyCode(int qtKey)
{
    // F3 becomes kF1 + 2, while F13 falls through to kNone.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) return keys::kF1 + (qtKey - Qt::Key_F1);
    for (const auto& [qt, code] : kNamedKeys) {
        if (qt == qtKey) return code;
    }
    // This must follow the table search, since the table's keys lie in this range too.
    if (qtKey >= kFirstNamedKey) return keys::kNone;
    // Letters come as capitals from Qt already; every other character keeps its own code.
    return qtKey;
}

}  // namespace forms
