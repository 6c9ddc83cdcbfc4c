#pragma once

#include <QImage>
#include <QVariant>

namespace brellix {

/// An advert in the rotation.
struct AdEntry
{
    /// Of the picture.
    QString url;
    QString link;
    /// As the service gave it, for the report of a showing.
    QVariant id;
    /// Null until the picture has been loaded once.
    QImage bitmap;
    /// How often it was shown.
    int num = 0;
};

} // namespace brellix
