#include "platform/forms/qt/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace forms {
namespace {

// The desktop's style, with the menu bar's keyboard mode on.
class MenuBarKeyboardStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void EnableMenuBarKeyboard(QMenuBar& menuBar)
{
    auto* style = new MenuBarKeyboardStyle;
    style->setParent(&menuBar);
    menuBar.setStyle(style);
}

void ToggleMenuBarKeyboard(QMenuBar& menuBar)
{
    // Qt enters and leaves the mode on an Alt pressed and released alone, and
    // offers no other way in: F10 says exactly that to the menu bar.
    QWidget* window = menuBar.window();
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent altDown(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &altDown);
    }
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

bool MenuBarHasKeyboard(const QMenuBar& menuBar)
{
    if (menuBar.hasFocus()) return true;
    const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup && menuBar.actions().contains(popup->menuAction());
}

}  // namespace forms
