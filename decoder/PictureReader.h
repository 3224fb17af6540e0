#pragma once

#include <QByteArray>
#include <QSize>
#include <memory>
#include <string>

#include "decoder/PictureDecoder.h"

class QIODevice;
class QImageReader;

namespace decoder {

// A reader of `device` by the image plugin its suffix names, and by its
// content only when that plugin cannot read it: asking every plugin would
// load them all and their libraries, about a megabyte held for good.
std::unique_ptr<QImageReader> OpenImageReader(QIODevice& device, const QByteArray& suffix);

// What a picture file claims before anything is decoded.
struct PictureClaim {
    QSize size;        // upright, as the file's orientation says; invalid when the header tells none
    QSize decodeSize;  // what to ask the reader for: the stored size before turning upright
};

// Reads the claim of the picture behind `reader` and checks it. Throws
// PictureError naming `name` when the claimed size is absurd.
PictureClaim ReadPictureClaim(QImageReader& reader, const std::string& name);

// Decodes a picture of any format Qt reads from `device`, upright as the
// file's orientation says, no larger than it is stored (Limits.h), standing
// for its true size. `suffix` is tried first and the content decides
// otherwise. Throws PictureError naming `name` when it is no picture, is
// damaged beyond use or claims an absurd size, before anything large is allocated.
DecodedPicture ReadPicture(QIODevice& device, const QByteArray& suffix, const std::string& name);

}  // namespace decoder
