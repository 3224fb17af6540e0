/*
 * Serves pictures at an exact device size, keeping resampled copies keyed by source image and
 * size.
 */
#include "platform/forms/qt/FittedPictures.h"

namespace forms {

const QImage* FittedPictures::fitted(const Picture& picture, qreal ratio, QSize deviceSize)
{
    const QImage* source = ImageOf(picture, ratio);
    if (!source || source->size() == deviceSize) return source;
    for (const Entry& entry : entries_) {
        if (entry.source == source->cacheKey() && entry.size == deviceSize) return &entry.image;
    }
    // Clearing or growing the vector invalidates pointers to its images, so a returned pointer
    // must not be kept across calls.
    if (entries_.size() >= kMaxEntries) entries_.clear();
    const QImage scaled = ScalableImage(*source).scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    entries_.push_back({source->cacheKey(), deviceSize, CompactImage(scaled)});
    return &entries_.back().image;
}

}  // namespace forms
