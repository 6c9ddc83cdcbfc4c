/*
 * Passes URLs to Qt's desktop services and returns their verdict.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace brellix {

bool SystemUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace brellix
