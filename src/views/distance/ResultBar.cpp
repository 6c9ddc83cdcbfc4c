/*
 * Keeps the two totals under the map and leads on to the port rotation. The labels are stored
 * text, so a change in the voyage shows only after updateResult or refresh has written them again.
 * A demo user sees dots and gets a notice instead of the next tab.
 */
#include "views/distance/ResultBar.h"

#include "session/AppHost.h"
#include "session/GClient.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"
#include "views/VoyageTexts.h"
#include "voyage/DataUtils.h"

namespace brellix {

void ResultBar::updateResult()
{
    // With fewer than two rows nothing changes, so a bar already showing stays until hide is
    // called.
    if (openEstimate().pData.size() < 2)
        return;
    renderDistanceFromResult();
    m_isShown = true;
    emit changed();

    if (GClient::getInstance().isDemoUser())
        AppHost::current().showAlertToDemo();
    else
        AppHost::current().enableTopButton(Tab::PortRotation, true);
}

void ResultBar::hide()
{
    m_isShown = false;
    emit changed();
}

void ResultBar::refresh()
{
    if (!m_isShown)
        return;
    // Written before the signal, on which the bindings read the labels again.
    renderDistanceFromResult();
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

void ResultBar::renderDistanceFromResult()
{
    if (GClient::getInstance().isDemoUser()) {
        m_ttlDistanceLabel = m_ttlDayLabel = "...";
        return;
    }
    using VoyageTexts::ifScheduled;
    m_ttlDistanceLabel = ifScheduled(StringUtils::getFormattedNum1(voyage().ttlDistance, 1));
    m_ttlDayLabel = ifScheduled(NumberUtils::toFixed(voyage().ttlSeaTime, 2));
}

} // namespace brellix
