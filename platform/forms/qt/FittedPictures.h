#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <vector>

#include "platform/forms/qt/PictureImages.h"

namespace forms {

// Pictures resampled to the device sizes they are shown at. At a fractional
// ratio the background would otherwise be resampled at every Cls.
class FittedPictures {
public:
    // `picture`'s best image for `ratio` at exactly `deviceSize`; nullptr for a null picture.
    const QImage* fitted(const Picture& picture, qreal ratio, QSize deviceSize);

private:
    struct Entry {
        qint64 source;
        QSize size;
        QImage image;
    };

    // The design shows a handful of pictures; a bound keeps replaced ones from piling up.
    static constexpr std::size_t kMaxEntries = 16;
    std::vector<Entry> entries_;
};

}  // namespace forms
