/*
 * Fetches a basemap's description and its tiles through one shared request routine, which hands
 * back bytes, empty bytes or nothing. Each request belongs to an owner object, so destroying the
 * owner drops the request together with its callback. A request is bounded in time and in size,
 * and passing either bound aborts it, which reaches the receiver as a failure.
 */
#include "map/WebTileLayer.h"

#include "platform/Platform.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace std::chrono_literals;

namespace brellix {
namespace {

constexpr auto TIMEOUT = 20s;
constexpr qint64 LARGEST_REPLY = 4 << 20;

std::optional<QByteArray> bodyOf(QNetworkReply &reply)
{
    if (reply.error() == QNetworkReply::NoError)
        return reply.readAll();
    // A 404 is an answer, not a failure: the layer still counts as reachable and the tile is
    // delivered with an empty body.
    if (reply.error() == QNetworkReply::ContentNotFoundError)
        return QByteArray();
    return std::nullopt;
}

} // namespace

bool WebTileLayer::isWebAddress(const QUrl &url)
{
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

void WebTileLayer::load(QObject *owner)
{
    get(descriptionUrl(), owner, [this](const std::optional<QByteArray> &body) {
        // A failure, a 404 and malformed JSON all reach `read` as an empty object.
        describe(read(QJsonDocument::fromJson(body.value_or("")).object()));
    });
}

void WebTileLayer::fetch(TileId tile, QObject *owner, TileCache::Deliver deliver)
{
    get(tileUrl(tile), owner, [this, deliver](const std::optional<QByteArray> &body) {
        setReachable(body.has_value());
        deliver([body] { return body.value_or(""); });
    });
}

void WebTileLayer::get(const QUrl &url, QObject *owner, Receiver receive)
{
    // Made on first use: most runs never show an online basemap.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    reply->setParent(owner);
    // The reply owns the timeout, so one that is deleted earlier takes the pending abort with it.
    Platform::clock().after(TIMEOUT, reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        // This counts the bytes received so far, so the bound of 4 MiB also holds for a reply that
        // declares no length.
        if (received > LARGEST_REPLY)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, owner, [reply, receive = std::move(receive)] {
        // The receiver may end the owner, which must not take the reply with it in mid-signal.
        reply->setParent(reply->manager());
        reply->deleteLater();
        receive(bodyOf(*reply));
    });
}

} // namespace brellix
