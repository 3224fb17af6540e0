#pragma once

#include "infrastructure/system/Translation.h"

// The files the game reads from its program folder, named as the game names
// them (backslash before the file name); DataPath maps them onto this system.
// The help and the clear frames carry words, so each language has its own
// files: the names are marked for translation, and read through sys::Translated.
namespace sys::datafiles {

inline constexpr const char* kHelpFile = SORATOPI_TEXT("soratopi", "Soratopi.hlp");
inline constexpr const char* kDefaultTune = "data\\hoshizora_xmas.mid";
inline constexpr const char* kDefaultPicture = "data\\sori.bmp";
inline constexpr const char* kBeginnerClear1 = SORATOPI_TEXT("soratopi", "data\\初級クリア(1).bmp");
inline constexpr const char* kBeginnerClear2 = SORATOPI_TEXT("soratopi", "data\\初級クリア(1)2.bmp");
inline constexpr const char* kGameClear1 = SORATOPI_TEXT("soratopi", "data\\ゲームクリア(1).bmp");
inline constexpr const char* kGameClear2 = SORATOPI_TEXT("soratopi", "data\\ゲームクリア(1)2.bmp");
inline constexpr const char* kFailureJingle = "data\\Ending1.wav";
inline constexpr const char* kBeginnerFanfare = "data\\Fanfare4.wav";
inline constexpr const char* kGameClearFanfare = "data\\Fanfare5.wav";
inline constexpr const char* kVisibleCursor = "data\\ziguso.ico";
inline constexpr const char* kBlankCursor = "data\\tomei.ico";

}  // namespace sys::datafiles
