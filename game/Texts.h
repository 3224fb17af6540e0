#pragma once

#include "infrastructure/system/Translation.h"

// Every text the player sees or hears read out, in one place, in Japanese.
// Each marked text is translated where it is used (sys::Translated); the
// translations live in translations/*.ts. The punctuation of the score and
// the game's name in message boxes are the same in every language.
namespace game::texts {

inline constexpr const char* kWindowCaption = SORATOPI_TEXT("soratopi", "ソラトピース");
inline constexpr const char* kOnceMore = SORATOPI_TEXT("soratopi", "もう一度");
inline constexpr const char* kSamePictureAgain = SORATOPI_TEXT("soratopi", "同じ絵で最初から");
inline constexpr const char* kLoadPicture = SORATOPI_TEXT("soratopi", "ピクチャ読み込み");
inline constexpr const char* kAnotherPicture = SORATOPI_TEXT("soratopi", "別の絵で最初から");
inline constexpr const char* kShowAnswer = SORATOPI_TEXT("soratopi", "正解表示");
inline constexpr const char* kQuit = SORATOPI_TEXT("soratopi", "終了");
inline constexpr const char* kShow = SORATOPI_TEXT("soratopi", "表示");
inline constexpr const char* kAuto = SORATOPI_TEXT("soratopi", "自動");
// After the attempt number; a language with plurals has a form for each count.
inline constexpr const char* kAttemptSuffix = SORATOPI_COUNTED_TEXT("soratopi", "回目");
inline constexpr const char* kRemainingPanels = SORATOPI_TEXT("soratopi", "残り　　　パネル");
inline constexpr const char* kBeginnerStage = SORATOPI_TEXT("soratopi", "初級ステージ");
inline constexpr const char* kRateHeading = SORATOPI_TEXT("soratopi", "正解率");
// The score around the counts: " 12/16 = 75%".
inline constexpr const char* kScoreOutOf = "/";
inline constexpr const char* kScoreIs = " =";
inline constexpr const char* kPercent = "%";
// The failure messages, from the nearest miss down.
inline constexpr const char* kOneStepMore = SORATOPI_TEXT("soratopi", "あと一歩！！");
inline constexpr const char* kTooBad = SORATOPI_TEXT("soratopi", "残念！！");
inline constexpr const char* kLittleMoreEffort = SORATOPI_TEXT("soratopi", "もうひとがんばり！！");
// Two lines, parted by a lone carriage return.
inline constexpr const char* kNotEnoughEffort = SORATOPI_TEXT("soratopi", "努力が\r足りません！！");

// The menus.
inline constexpr const char* kMenuGame = SORATOPI_TEXT("soratopi", "ゲーム");
inline constexpr const char* kMenuThisStageAgain = SORATOPI_TEXT("soratopi", "このステージを最初から");
inline constexpr const char* kMenuAnotherPicture = kAnotherPicture;
inline constexpr const char* kMenuQuit = kQuit;
inline constexpr const char* kMenuBgm = SORATOPI_TEXT("soratopi", "BGM");
inline constexpr const char* kMenuBgmOn = SORATOPI_TEXT("soratopi", "再生");
inline constexpr const char* kMenuBgmOff = SORATOPI_TEXT("soratopi", "停止");
inline constexpr const char* kMenuChooseSong = SORATOPI_TEXT("soratopi", "曲の選択");
inline constexpr const char* kMenuHelp = SORATOPI_TEXT("soratopi", "ヘルプ");

// Opening a picture (a song: music/MusicTexts.h).
inline constexpr const char* kPictureFilter = SORATOPI_TEXT("soratopi", "ピクチャファイル(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
inline constexpr const char* kPictureDialogTitle = SORATOPI_TEXT("soratopi", "ピクチャの読み込み");
inline constexpr const char* kPictureUnreadable =
    SORATOPI_TEXT("soratopi", "読み込もうとしたファイルは読み込めません。別のファイルを読み込んでください。");
// The help window's title, and its heading when the help file is missing.
inline constexpr const char* kHelpTitle = SORATOPI_TEXT("soratopi", "ヘルプ");
inline constexpr const char* kHelpFileMissing = SORATOPI_TEXT("soratopi", "ヘルプファイルが見つかりません");
// The caption of the game's message boxes.
inline constexpr const char* kApplicationTitle = "Soratopi";
// Before the reason a start-up failed.
inline constexpr const char* kStartFailure = SORATOPI_TEXT("soratopi", "ソラトピースを起動できません。\n");
// The reasons, after the name of the data file that could not be loaded.
inline constexpr const char* kDataFileMissing = SORATOPI_TEXT("soratopi", "このファイルが見つかりません。");
inline constexpr const char* kDataFileUnreadable = SORATOPI_TEXT("soratopi", "このファイルを読み込めません。");
inline constexpr const char* kSetUpFailed = SORATOPI_TEXT("soratopi", "画面と音の準備ができませんでした。");
// The one line printed when no window can be opened: it names the ways to a
// display, X11's and Wayland's, and on a Wayland desktop without Qt's
// Wayland platform the package that brings it.
inline constexpr const char* kNoDisplay = SORATOPI_TEXT(
    "soratopi",
    "ソラトピース: ウィンドウを開く画面に接続できません (X11 なら DISPLAY、Wayland なら WAYLAND_DISPLAY、"
    "それに QT_QPA_PLATFORM を確かめてください)。\n");
inline constexpr const char* kNoWaylandPlatform = SORATOPI_TEXT(
    "soratopi",
    "ソラトピース: Wayland の画面にウィンドウを開くには Qt の Wayland プラットフォームが要ります "
    "(パッケージ qt6-wayland を入れてください。X11 なら DISPLAY と QT_QPA_PLATFORM を確かめてください)。\n");

// The one line printed when a limit on processes leaves too few threads for the window.
inline constexpr const char* kTooFewProcesses =
    SORATOPI_TEXT("soratopi", "ソラトピース: プロセス数の上限 (ulimit -u) が低く、ウィンドウに要るスレッドを起こせません。\n");

// The command line's usage.
inline constexpr const char* kUsageDescription = SORATOPI_TEXT("soratopi", "ソラトピース — 見えないピースで絵を組み立てるジグソーパズル");
inline constexpr const char* kUsagePicture = SORATOPI_TEXT("soratopi", "絵");
inline constexpr const char* kUsagePictureHelp = SORATOPI_TEXT("soratopi", "最初のパズルにする絵のファイル (BMP, JPEG, GIF など)");
inline constexpr const char* kUsageHelpHelp = SORATOPI_TEXT("soratopi", "使い方を表示して終わります。");
inline constexpr const char* kUsageVersionHelp = SORATOPI_TEXT("soratopi", "バージョンを表示して終わります。");
inline constexpr const char* kUsageLanguage = SORATOPI_TEXT("soratopi", "言語");
inline constexpr const char* kUsageLanguageHelp =
    SORATOPI_TEXT("soratopi", "遊ぶ言語: ja (日本語) か en (英語)。ふだんはデスクトップの言語に従います。");
inline constexpr const char* kUsageUnknownLanguage = SORATOPI_TEXT("soratopi", "言語は ja か en で指定してください。");
inline constexpr const char* kUsageSoundFontValue = SORATOPI_TEXT("soratopi", "ファイル");
inline constexpr const char* kUsageSoundFontHelp =
    SORATOPI_TEXT("soratopi", "音楽に使う General MIDI のサウンドフォント (SF2, SF3)。指定がなければ SDL_SOUNDFONTS の一覧、"
                              "/usr/share/sounds/sf2/default-GM.sf2、/usr/share/sounds/sf3/default-GM.sf3、FluidSynth の既定の順に、"
                              "読めるものを使います。");
inline constexpr const char* kUsageOnePictureOnly = SORATOPI_TEXT("soratopi", "絵のファイルは一つだけ指定できます。");
inline constexpr const char* kVersionName = SORATOPI_TEXT("soratopi", "ソラトピース (soratopi)");

// What a screen reader says of the controls: a name, where "%1" stands for
// the control's caption, and what the control is for.
namespace spoken {
inline constexpr const char* kCaption = "%1";
inline constexpr const char* kShowRole = SORATOPI_TEXT("soratopi", "置いたパネルを表示して採点します");
inline constexpr const char* kAutoRole = SORATOPI_TEXT("soratopi", "残りのパネルを空いたマスに自動で置きます");
inline constexpr const char* kStartRole = SORATOPI_TEXT("soratopi", "絵を読み込みます。上級ステージで失敗したあとは正解を表示します");
inline constexpr const char* kOnceMoreRole = SORATOPI_TEXT("soratopi", "このステージをもう一度遊びます。ゲームクリアのあとは同じ絵で最初から遊びます");
inline constexpr const char* kQuitRole = SORATOPI_TEXT("soratopi", "ゲームを終了します");
inline constexpr const char* kBoard = SORATOPI_TEXT("soratopi", "盤面");
inline constexpr const char* kBoardRole = SORATOPI_TEXT("soratopi", "パネルを置く 4 × 4 のマス。置いたパネルは表示するまで見えません");
inline constexpr const char* kLogo = SORATOPI_TEXT("soratopi", "ソラトピース ロゴ");
inline constexpr const char* kLogoRole = SORATOPI_TEXT("soratopi", "ゲームクリアのしるし");
inline constexpr const char* kPiecesLeft = SORATOPI_TEXT("soratopi", "残り %1 パネル");
inline constexpr const char* kPiecesLeftRole = SORATOPI_TEXT("soratopi", "まだ置いていないパネルの数");
inline constexpr const char* kAttempt = SORATOPI_TEXT("soratopi", "%1 回目");
inline constexpr const char* kAttemptRole = SORATOPI_TEXT("soratopi", "このステージの挑戦回数");
inline constexpr const char* kScore = SORATOPI_TEXT("soratopi", "正解率 %1");
inline constexpr const char* kScoreRole = SORATOPI_TEXT("soratopi", "正しいマスに置いたパネルの数と正解率");
inline constexpr const char* kMessageRole = SORATOPI_TEXT("soratopi", "結果のひとこと");
}  // namespace spoken

}  // namespace game::texts

namespace game {
// The player's words for a text of this file.
using sys::Translated;
}  // namespace game
