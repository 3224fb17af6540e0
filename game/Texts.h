#pragma once

// Every text the game shows, in one place.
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
// The score after the count of right pieces: " 12/16 = 75%".
inline constexpr const char* kScoreOutOf = "/16 =";
inline constexpr const char* kPercent = "%";
// The failure messages, from the nearest miss down.
inline constexpr const char* kOneStepMore = "あと一歩！！";
inline constexpr const char* kTooBad = "残念！！";
inline constexpr const char* kLittleMoreEffort = "もうひとがんばり！！";
// Two lines, parted by a lone carriage return.
inline constexpr const char* kNotEnoughEffort = "努力が\r足りません！！";

}  // namespace game::texts
