#pragma once

#include <QByteArray>
#include <memory>

class QIODevice;
class QImageReader;

namespace forms {

// A reader for the picture behind `device`. The format `suffix` names (a file
// name's suffix, lower case) is tried first, which keeps the reader from
// loading every format's plugin to ask each; when that format cannot read
// it, the content decides.
std::unique_ptr<QImageReader> OpenImageReader(QIODevice& device, const QByteArray& suffix);

}  // namespace forms
