#include "views/distance/ResultBar.h"

#include "session/AppHost.h"
#include "session/GClient.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"
#include "voyage/DataUtils.h"

namespace brellix {

void ResultBar::updateResult()
{
    if (openEstimate().pData.size() < 2)
        return;
    if (GClient::getInstance().isDemoUser()) {
        show("...", "...");
        AppHost::current().showAlertToDemo();
        return;
    }

    if (voyage().legsFitRows())
        show(StringUtils::getFormattedNum1(voyage().ttlDistance, 1),
             NumberUtils::toFixed(voyage().ttlSeaTime, 2));
    else
        show("–", "–");
    AppHost::current().enableTopButton(Tab::PortRotation, true);
}

void ResultBar::hide()
{
    m_isShown = false;
    emit changed();
}

void ResultBar::goDistanceResult()
{
    AppHost &host = AppHost::current();
    host.hideNumberKeyboard();
    if (GClient::getInstance().isDemoUser())
        host.showAlertToDemo();
    else
        host.switchTopBar(Tab::PortRotation);
}

void ResultBar::show(const QString &distance, const QString &days)
{
    m_ttlDistanceLabel = distance;
    m_ttlDayLabel = days;
    m_isShown = true;
    emit changed();
}

} // namespace brellix
