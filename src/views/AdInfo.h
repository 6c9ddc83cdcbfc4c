#pragma once

#include "amf/Value.h"

namespace brellix {

/// An advert as the advert service describes it.
struct AdInfo
{
    /// Stands in wherever there is no advert, or its picture is not to be had.
    static constexpr char DEFAULT_PICTURE[] = "assets/defaultAd.png";

    QString picUrl;
    QString link;
    QVariant id;

    static AdInfo read(const QVariant &record)
    {
        return {.picUrl = amf::text(amf::member(record, "picUrl")),
                .link = amf::text(amf::member(record, "link")),
                .id = amf::member(record, "id")};
    }
};

} // namespace brellix
