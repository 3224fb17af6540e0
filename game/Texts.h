#pragma once

// Every text the player sees or hears read out, in one place.
namespace game::texts {

inline constexpr const char* kWindowCaption = "ソラトピース";
inline constexpr const char* kOnceMore = "もう一度";
inline constexpr const char* kSamePictureAgain = "同じ絵で最初から";
inline constexpr const char* kLoadPicture = "ピクチャ読み込み";
inline constexpr const char* kAnotherPicture = "別の絵で最初から";
inline constexpr const char* kShowAnswer = "正解表示";
inline constexpr const char* kQuit = "終了";
inline constexpr const char* kShow = "表示";
inline constexpr const char* kAuto = "自動";
inline constexpr const char* kAttemptSuffix = "回目";
inline constexpr const char* kRemainingPanels = "残り　　　パネル";
inline constexpr const char* kBeginnerStage = "初級ステージ";
inline constexpr const char* kRateHeading = "正解率";
// The score around the counts: " 12/16 = 75%".
inline constexpr const char* kScoreOutOf = "/";
inline constexpr const char* kScoreIs = " =";
inline constexpr const char* kPercent = "%";
// The failure messages, from the nearest miss down.
inline constexpr const char* kOneStepMore = "あと一歩！！";
inline constexpr const char* kTooBad = "残念！！";
inline constexpr const char* kLittleMoreEffort = "もうひとがんばり！！";
// Two lines, parted by a lone carriage return.
inline constexpr const char* kNotEnoughEffort = "努力が\r足りません！！";

// The menus.
inline constexpr const char* kMenuGame = "ゲーム";
inline constexpr const char* kMenuThisStageAgain = "このステージを最初から";
inline constexpr const char* kMenuAnotherPicture = kAnotherPicture;
inline constexpr const char* kMenuQuit = kQuit;
inline constexpr const char* kMenuBgm = "BGM";
inline constexpr const char* kMenuBgmOn = "再生";
inline constexpr const char* kMenuBgmOff = "停止";
inline constexpr const char* kMenuChooseSong = "曲の選択";
inline constexpr const char* kMenuHelp = "ヘルプ";

// Opening a picture or a song.
inline constexpr const char* kPictureFilter = "ピクチャファイル(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif";
inline constexpr const char* kPictureDialogTitle = "ピクチャの読み込み";
inline constexpr const char* kPictureUnreadable =
    "読み込もうとしたファイルは読み込めません。別のファイルを読み込んでください。";
inline constexpr const char* kSongFilter = "Midiファイル(*.mid)|*.mid";
inline constexpr const char* kSongDialogTitle = "ＢＧＭの選択";
// The caption of the game's message boxes.
inline constexpr const char* kApplicationTitle = "Soratopi";
// Before the reason a start-up failed.
inline constexpr const char* kStartFailure = "ソラトピースを起動できません。\n";
// The reasons, after the name of the data file that could not be loaded.
inline constexpr const char* kDataFileMissing = "このファイルが見つかりません。";
inline constexpr const char* kDataFileUnreadable = "このファイルを読み込めません。";
inline constexpr const char* kSetUpFailed = "画面と音の準備ができませんでした。";
// The one line printed when no window can be opened.
inline constexpr const char* kNoDisplay =
    "ソラトピース: ウィンドウを開く画面に接続できません (DISPLAY と QT_QPA_PLATFORM を確かめてください)。\n";

// The command line's usage.
inline constexpr const char* kUsageDescription = "ソラトピース — 見えないピースで絵を組み立てるジグソーパズル";
inline constexpr const char* kUsagePicture = "絵";
inline constexpr const char* kUsagePictureHelp = "最初のパズルにする絵のファイル (BMP, JPEG, GIF など)";
inline constexpr const char* kUsageHelpHelp = "使い方を表示して終わります。";
inline constexpr const char* kUsageVersionHelp = "バージョンを表示して終わります。";
inline constexpr const char* kUsageSoundFontValue = "ファイル";
inline constexpr const char* kUsageSoundFontHelp =
    "音楽に使う General MIDI のサウンドフォント (SF2, SF3)。指定がなければ SDL_SOUNDFONTS の一覧、"
    "/usr/share/sounds/sf2/default-GM.sf2、/usr/share/sounds/sf3/default-GM.sf3、FluidSynth の既定の順に、"
    "読めるものを使います。";
inline constexpr const char* kUsageOnePictureOnly = "絵のファイルは一つだけ指定できます。";
inline constexpr const char* kVersionName = "ソラトピース (soratopi)";

// What a screen reader says of the controls: a name, where "%1" stands for
// the control's caption, and what the control is for.
namespace spoken {
inline constexpr const char* kCaption = "%1";
inline constexpr const char* kShowRole = "置いたパネルを表示して採点します";
inline constexpr const char* kAutoRole = "残りのパネルを空いたマスに自動で置きます";
inline constexpr const char* kStartRole = "絵を読み込みます。上級ステージで失敗したあとは正解を表示します";
inline constexpr const char* kOnceMoreRole = "このステージをもう一度遊びます。ゲームクリアのあとは同じ絵で最初から遊びます";
inline constexpr const char* kQuitRole = "ゲームを終了します";
inline constexpr const char* kBoard = "盤面";
inline constexpr const char* kBoardRole = "パネルを置く 4 × 4 のマス。置いたパネルは表示するまで見えません";
inline constexpr const char* kLogo = "ソラトピース ロゴ";
inline constexpr const char* kLogoRole = "ゲームクリアのしるし";
inline constexpr const char* kPiecesLeft = "残り %1 パネル";
inline constexpr const char* kPiecesLeftRole = "まだ置いていないパネルの数";
inline constexpr const char* kAttempt = "%1 回目";
inline constexpr const char* kAttemptRole = "このステージの挑戦回数";
inline constexpr const char* kScore = "正解率 %1";
inline constexpr const char* kScoreRole = "正しいマスに置いたパネルの数と正解率";
inline constexpr const char* kMessageRole = "結果のひとこと";
}  // namespace spoken

}  // namespace game::texts
