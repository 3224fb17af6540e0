#pragma once

// The files the game reads from its program folder, named as the game names
// them (backslash before the file name); DataPath maps them onto this system.
namespace sys::datafiles {

inline constexpr const char* kHelpFile = "Soratopi.hlp";
inline constexpr const char* kDefaultTune = "data\\hoshizora_xmas.mid";
inline constexpr const char* kDefaultPicture = "data\\sori.bmp";
inline constexpr const char* kBeginnerClear1 = "data\\初級クリア(1).bmp";
inline constexpr const char* kBeginnerClear2 = "data\\初級クリア(1)2.bmp";
inline constexpr const char* kGameClear1 = "data\\ゲームクリア(1).bmp";
inline constexpr const char* kGameClear2 = "data\\ゲームクリア(1)2.bmp";
inline constexpr const char* kFailureJingle = "data\\Ending1.wav";
inline constexpr const char* kBeginnerFanfare = "data\\Fanfare4.wav";
inline constexpr const char* kGameClearFanfare = "data\\Fanfare5.wav";
inline constexpr const char* kVisibleCursor = "data\\ziguso.ico";
inline constexpr const char* kBlankCursor = "data\\tomei.ico";

}  // namespace sys::datafiles
