/*
 * Keeps one translator for the whole process and sends each text through it, or returns the text
 * itself while the translator is empty.
 */
#include "infrastructure/system/Translation.h"

#include <utility>

namespace sys {
namespace {

Translation& Installed()
{
    static Translation translation;
    return translation;
}

}  // namespace

std::string Translated(const char* text, int count)
{
    const Translation& translation = Installed();
    return translation ? translation(kTextContext, text, count) : std::string(text);
}

void InstallTranslation(Translation translation) { Installed() = std::move(translation); }

}  // namespace sys
