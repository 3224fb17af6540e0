/*
 * Opens the picture file once and offers that descriptor to the small BMP reader, then to the
 * separate decoder if the first declines.
 */
#include "platform/directx/PictureLoading.h"

#include <optional>

#include "platform/directx/PictureDecoder.h"
#include "platform/directx/SmallBmp.h"
#include "platform/system/PlainFile.h"

namespace dx {

Bitmap LoadPicture(const std::string& path)
{
    const sys::FileDescriptor picture = OpenPictureFile(path);
    if (std::optional<Bitmap> bitmap = ReadSmallBmp(picture.get())) return std::move(*bitmap);
    return DecodePictureApart(picture, path);
}

}  // namespace dx
