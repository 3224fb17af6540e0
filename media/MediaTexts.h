#pragma once

// The texts of opening a picture.
namespace media::texts {

inline constexpr const char* kPictureFilter = "ピクチャファイル(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif";
inline constexpr const char* kPictureDialogTitle = "ピクチャの読み込み";
inline constexpr const char* kPictureUnreadable =
    "読み込もうとしたファイルは読み込めません。別のファイルを読み込んでください。";
inline constexpr const char* kApplicationTitle = "Soratopi";

}  // namespace media::texts
