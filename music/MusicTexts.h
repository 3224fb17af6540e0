#pragma once

#include "infrastructure/system/Translation.h"

// The texts of the song dialog, marked and translated as the game's others (game/Texts.h).
namespace music::texts {

inline constexpr const char* kSongFilter = SORATOPI_TEXT("soratopi", "Midiファイル(*.mid)|*.mid");
inline constexpr const char* kSongDialogTitle = SORATOPI_TEXT("soratopi", "ＢＧＭの選択");

}  // namespace music::texts
