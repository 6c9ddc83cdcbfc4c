/*
 * Fetches adverts one at a time and shows them in turn. setAdUrl asks the service, and takeAd adds
 * the answer to the rotation, which is kept in the voyage data and not in this object. showAd then
 * takes the next entry, opens the overlay, starts the timer that hides it and reports the showing.
 * A picture that has loaded is stored with its entry, so later turns need no new load.
 */
#include "shell/Adverts.h"

#include "service/GatewayServices.h"
#include "session/GClient.h"
#include "views/WebAddress.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

constexpr int MAX_ADVERTS = 5;

QList<AdEntry> &rotation()
{
    return voyage().adArr;
}

/// -1 when no advert of the rotation has that picture.
qsizetype getAdIdxByUrl(const QString &url)
{
    const auto entry = std::ranges::find(rotation(), url, &AdEntry::url);
    return entry == rotation().end() ? -1 : entry - rotation().begin();
}

// Milliseconds since 1970 do not fit an int of 32 bits, but a double holds them exactly.
double now()
{
    return double(Platform::clock().now().toMSecsSinceEpoch());
}

} // namespace

Adverts::Adverts(QObject *parent) : QObject(parent)
{
    connect(&m_splashAdBox, &PictureBox::loadComplete, this, &Adverts::onLoadPicComplete);
}

void Adverts::setAdUrl(const QString &portID)
{
    const GClient &client = GClient::getInstance();
    // The account's language goes first; the session's stands in while no user data gives one.
    const QVariantMap query{
        {"locale", client.userInfo.Locale.isEmpty() ? client.locale() : client.userInfo.Locale},
        {"operID", client.userInfo.OperID},
        {"portID", portID},
        {"nowTime", now()},
    };
    AdServiceAmf::getInstance().doBusiness(
        "getAd", query,
        {.owner = this,
         .result = [this](const QVariant &reply) { takeAd(reply); },
         .fault = [this](const Fault &) { showDefaultPicture(); }});
}

void Adverts::showAd(AdMode mode)
{
    AppHost::current().hideNumberKeyboard();
    // With adverts off nothing replaces this, so neither a tap nor the history can refer to the
    // previous advert.
    m_currAd.reset();
    if (allowShowAd) {
        showNextPicture();
        m_helpShown = mode == AdMode::Calculating;
        m_caption = Texts::get(m_helpShown ? "calculating" : "loadingIndictor");
    }
    m_pictureShown = allowShowAd;
    m_shown = true;
    emit overlayChanged();
    Platform::clock().after(allowShowAd ? 3s : 1s, this, [this] { hideAd(); });
    addAdShowHistory();
}

void Adverts::showAdDetail() const
{
    if (m_currAd)
        openWebPage(m_currAd->link);
}

void Adverts::takeAd(const QVariant &reply)
{
    if (!amf::isObject(reply)) {
        showDefaultPicture();
        return;
    }
    const AdInfo ad = AdInfo::read(reply);
    m_splashAdBox.load(ad.picUrl);
    // An advert whose picture address is already in the rotation is not added again, and keeps its
    // place, its count and its bitmap.
    if (getAdIdxByUrl(ad.picUrl) < 0)
        rotation().append({.url = ad.picUrl, .link = ad.link, .id = ad.id});
    // One reply adds one entry at most, so one removal is enough: a sixth advert pushes out the
    // one at the front.
    if (rotation().size() > MAX_ADVERTS)
        rotation().removeFirst();
}

void Adverts::onLoadPicComplete(const QString &url)
{
    // The entry may have left the rotation while its picture was loading; the index is then -1.
    if (const qsizetype index = getAdIdxByUrl(url); index >= 0 && rotation()[index].bitmap.isNull())
        rotation()[index].bitmap = m_splashAdBox.picture();
}

void Adverts::showNextPicture()
{
    if (rotation().isEmpty()) {
        showDefaultPicture();
        return;
    }
    // The front entry goes to the back and is the one shown: A, B, C becomes B, C, A, and A is on
    // screen.
    rotation().move(0, rotation().size() - 1);
    AdEntry &entry = rotation().last();
    ++entry.num;
    // Holds its own copy, so a tap still finds the link when a later reply drops the entry.
    m_currAd = AdInfo{entry.url, entry.link, entry.id};
    if (entry.bitmap.isNull()) {
        // The previous advert's picture must not stand over this one's link in the meantime.
        showDefaultPicture();
        m_splashAdBox.load(entry.url);
    } else {
        m_splashAdBox.show(entry.bitmap);
    }
}

void Adverts::addAdShowHistory()
{
    if (!m_currAd)
        return;
    const QVariantMap showing{
        {"adID", m_currAd->id},
        {"operID", GClient::getInstance().userInfo.OperID},
        {"showTime", now()},
    };
    AdServiceAmf::getInstance().doBusiness("addAdShow", showing, {.owner = this});
}

void Adverts::hideAd()
{
    m_shown = false;
    emit overlayChanged();
}

} // namespace brellix
