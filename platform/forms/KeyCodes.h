#pragma once

namespace forms::keys {

// The form's key codes: letters and digits are their capital ASCII codes; the
// others follow the classic virtual-key numbering. A KeyDown handler that
// sets the code to kNone takes the key, and the focused control never sees it.
inline constexpr int kNone = 0;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;  // the main Return key and the keypad's Enter alike
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kM = 77;
inline constexpr int kF1 = 112;

}  // namespace forms::keys
