#pragma once

#include <functional>
#include <string>

// Marks a text for translation where it is written. lupdate reads it as
// QT_TRANSLATE_NOOP (the build passes the alias), so the rules stay free of
// Qt. Every marked text takes the one context kTextContext.
#define SORATOPI_TEXT(context, text) text
// The same for a text shown after a count, read as QT_TRANSLATE_N_NOOP.
#define SORATOPI_COUNTED_TEXT(context, text) text

namespace sys {

inline constexpr const char* kTextContext = "soratopi";

// The player's words for a marked text, given its source text; `count`, when
// not negative, picks the text's plural form. Until a translation is
// installed, every text is its source text.
std::string Translated(const char* text, int count = -1);

// What translates: the program installs Qt's translator here once it knows
// the player's language; an empty one puts back the source texts.
using Translation = std::function<std::string(const char* context, const char* text, int count)>;
void InstallTranslation(Translation translation);

}  // namespace sys
