#pragma once

#include <QImage>

namespace brellix {

/// The opaque picture as a GIF file, a format that Qt reads but does not write.
QByteArray toGif(const QImage &picture);

} // namespace brellix
