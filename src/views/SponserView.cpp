/*
 * Loads a list of recent adverts and pages through their pictures. The default picture stands in
 * until the list arrives and whenever a download fails. Each change of page goes through
 * `showPage`, which hands the old picture to the back box before the new one loads.
 */
#include "views/SponserView.h"

#include "service/GatewayServices.h"
#include "session/GClient.h"
#include "views/WebAddress.h"

using namespace std::chrono_literals;

namespace brellix {

SponserView::SponserView(QObject *parent) : View(ScreenId::Sponsor, "SponserLayout.qml", parent)
{
    const auto showDefault = [this] { m_adBox.showAsset(AdInfo::DEFAULT_PICTURE); };
    connect(&m_adBox, &PictureBox::loadFailed, this, showDefault);
    showDefault();
    loadAdList();
}

void SponserView::onSwipe(int offset)
{
    // A swipe to the left goes on, one to the right goes back; `showPage` ignores a step past
    // either end.
    showPage(offset < 0 ? m_currIdx + 1 : m_currIdx - 1);
}

void SponserView::showAdDetail() const
{
    openWebPage(m_adArr.value(m_currIdx).link);
}

void SponserView::loadAdList()
{
    // 30 days are 2,592,000,000 ms, more than a 32-bit int can hold.
    constexpr std::chrono::milliseconds period = 30 * 24h;
    const QVariantMap query{
        {"operID", GClient::getInstance().userInfo.OperID},
        {"showTime", double(Platform::clock().now().toMSecsSinceEpoch() - period.count())},
        {"recordNum", 5},
        {"startNo", count()},
    };
    AdServiceAmf::getInstance().doBusiness(
        "getAdShowedList", query,
        {.owner = this, .result = [this](const QVariant &reply) { takeAdList(reply); }});
}

void SponserView::takeAdList(const QVariant &reply)
{
    // A reply that is no list counts as an empty one, which leaves the default picture in place.
    for (const QVariant &record : amf::items(reply).value_or(QVariantList()))
        m_adArr.append(AdInfo::read(record));
    if (m_adArr.isEmpty())
        return;
    showPage(0);
    setHelpShown(true);
    Platform::clock().after(5s, this, [this] { setHelpShown(false); });
}

void SponserView::showPage(int index)
{
    if (index < 0 || index >= count())
        return;
    m_currIdx = index;
    // Has to precede the clearing below. If the box is still empty after a quick second swipe, the
    // back box keeps the last picture it was given.
    if (!m_adBox.isEmpty())
        m_backAdBox.show(m_adBox.picture());
    m_adBox.show({});
    m_adBox.load(m_adArr[index].picUrl);
    emit pageChanged();
}

void SponserView::setHelpShown(bool shown)
{
    m_helpShown = shown;
    emit helpShownChanged();
}

} // namespace brellix
