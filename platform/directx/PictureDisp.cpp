/*
 * Loads pictures through LoadBitmap and reports their size in HIMETRIC, worked out from the
 * bitmap's pixel size on each call.
 */
#include "platform/directx/PictureDisp.h"

#include <cmath>

#include "decoder/PictureSuffixes.h"
#include "platform/forms/Types.h"

namespace dx {
namespace {

std::int32_t ToHimetric(int pixels)
{
    return static_cast<std::int32_t>(std::lround(pixels * forms::kHimetricPerInch / forms::kLogicalDpi));
}

}  // namespace

const std::vector<std::string>& PictureDisp::FileSuffixes() { return decoder::PictureSuffixes(); }

// Differs from FromPlayersFile only in the origin it passes; how each origin is decoded is left to
// LoadBitmap.
std::shared_ptr<PictureDisp> PictureDisp::FromFile(const std::string& path)
{
    return std::make_shared<PictureDisp>(LoadBitmap(path, decoder::Origin::GameData));
}

std::shared_ptr<PictureDisp> PictureDisp::FromPlayersFile(const std::string& path)
{
    return std::make_shared<PictureDisp>(LoadBitmap(path, decoder::Origin::Player));
}

std::int32_t PictureDisp::Width() const { return ToHimetric(bitmap_.size().width()); }

std::int32_t PictureDisp::Height() const { return ToHimetric(bitmap_.size().height()); }

}  // namespace dx
