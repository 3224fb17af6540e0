#pragma once

#include <QImage>
#include <QSize>
#include <optional>
#include <string>

class QIODevice;

namespace dx {

struct ReducedPicture {
    QImage pixels;  // at the stored size
    QSize size;     // the picture's true size
};

// A large uncompressed 24- or 32-bit BMP, read row by row and averaged down
// on the way to the size the game stores, so that even a 200-megapixel
// bitmap costs one pass over its bytes and no full-size copy. Nothing, with
// the device untouched, for any other file, which the general reader takes.
// A BMP cut short throws DirectXError naming `name`.
std::optional<ReducedPicture> ReduceLargeBmp(QIODevice& device, const std::string& name);

}  // namespace dx
