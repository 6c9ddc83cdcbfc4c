#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace brellix {

void SystemUrlOpener::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace brellix
