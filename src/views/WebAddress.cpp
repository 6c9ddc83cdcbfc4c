/*
 * Lets only web addresses through to the system's opener, and shows a message when the opener
 * reports failure.
 */
#include "views/WebAddress.h"

#include "platform/Platform.h"
#include "platform/Texts.h"
#include "session/AppHost.h"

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
    const auto url = webAddress(address);
    if (url && !Platform::urlOpener().open(*url))
        AppHost::current().showAlertMsg(Texts::get("errPageNotOpened").arg(url->toString()));
}

void openMail(const QUrl &mail)
{
    if (!Platform::urlOpener().open(mail))
        AppHost::current().showAlertMsg(Texts::get("errMailNotOpened"));
}

} // namespace brellix
