#include "game/BoardGeometry.h"

namespace game {
namespace {

constexpr std::int16_t kTrayLeft = 320;
constexpr std::int16_t kTrayTop = 52;
constexpr std::int16_t kTrayGap = 2;

}  // namespace

Point CellOrigin(int n, const forms::PictureBox& board, std::int16_t cellWidth, std::int16_t cellHeight)
{
    const auto row = static_cast<std::int16_t>(n / 4);
    const auto column = static_cast<std::int16_t>(n % 4);
    const auto across = static_cast<std::int16_t>(column * cellWidth);
    const auto down = static_cast<std::int16_t>(row * cellHeight);
    return {static_cast<float>(static_cast<double>(board.left()) + 1 + across),
            static_cast<float>(static_cast<double>(board.top()) + 1 + down)};
}

Point TrayPosition(int n, std::int16_t cellWidth, std::int16_t cellHeight)
{
    const auto row = static_cast<std::int16_t>(n / 4);
    const auto column = static_cast<std::int16_t>(n % 4);
    const auto x = static_cast<std::int16_t>(kTrayLeft + column * (cellWidth + kTrayGap));
    const auto y = static_cast<std::int16_t>(kTrayTop + row * (cellHeight + kTrayGap));
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace game
