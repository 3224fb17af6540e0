#pragma once

#include <QByteArray>
#include <QSize>
#include <string>

#include "platform/directx/Bitmap.h"

class QIODevice;
class QImageReader;

namespace dx {

// What a picture file claims before anything is decoded.
struct PictureClaim {
    QSize size;        // upright, as the file's orientation says; invalid when the header tells none
    QSize decodeSize;  // what to ask the reader for: the stored size before turning upright
};

// Reads the claim of the picture behind `reader` and checks it. Throws
// DirectXError naming `name` when the claimed size is absurd.
PictureClaim ReadPictureClaim(QImageReader& reader, const std::string& name);

// Decodes a picture of any format Qt reads from `device`, upright as the
// file's orientation says. `formatHint` (a file suffix) is tried first and
// the content decides otherwise. The bitmap stands for the picture's true
// size but is decoded no larger than it is stored. Throws DirectXError naming
// `name` when it is no picture, is damaged beyond use or claims an absurd
// size, before anything large is allocated.
Bitmap ReadPicture(QIODevice& device, const QByteArray& formatHint, const std::string& name);

// The same for a file, decoded in this process: what the picture decoder runs.
Bitmap ReadPictureFile(const std::string& path);

}  // namespace dx
