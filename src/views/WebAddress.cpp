#include "views/WebAddress.h"

#include "platform/Platform.h"

namespace brellix {

std::optional<QUrl> webAddress(const QString &text)
{
    const QUrl url(text);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!url.isValid() || !isWeb || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void openWebPage(const QString &address)
{
    if (const auto url = webAddress(address))
        Platform::urlOpener().open(*url);
}

} // namespace brellix
