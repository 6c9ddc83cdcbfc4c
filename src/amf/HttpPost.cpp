/*
 * Sends one POST and hands the result, either the reply's bytes or a Fault with a text, to a
 * callback. The constructor starts the request; receive collects data as it arrives, and the
 * queued finished handler drains what is left before outcome judges the reply. OneTimeBody
 * supplies the request body.
 */
#include "amf/HttpPost.h"

#include "amf/Messages.h"
#include "platform/Texts.h"

#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace brellix::amf {
namespace {

constexpr qsizetype READ_BUFFER_SIZE = 1 << 20;

/// Qt sends a request again when the connection closes without a response, which could store an
/// estimate twice. It cannot do so with a body that does not rewind.
class OneTimeBody final : public QIODevice
{
public:
    explicit OneTimeBody(QByteArray bytes) : m_rest(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_rest.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = std::min<qint64>(maxSize, m_rest.size());
        std::copy_n(m_rest.cbegin(), size, data);
        m_rest.remove(0, size);
        return size;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_rest;
};

QNetworkRequest postRequest(const QUrl &url, qsizetype bodySize)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, CONTENT_TYPE);
    // A sequential device has no size for Qt to ask, so the length must be given here.
    request.setHeader(QNetworkRequest::ContentLengthHeader, bodySize);
    request.setRawHeader("Connection", "close");
    // Otherwise Qt would first buffer the whole sequential body, and a buffered copy can be sent
    // again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect is not followed; its 3xx status reaches outcome and becomes a Fault.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace

HttpPost::HttpPost(const QUrl &url, const QByteArray &body, QNetworkCookieJar &cookies,
                   std::function<void(const Outcome &)> done)
{
    m_network.setCookieJar(&cookies);
    // Without this the jar would be deleted along with m_network, though it was only lent by
    // reference.
    cookies.setParent(nullptr); // The manager has just adopted it.

    auto *upload = new OneTimeBody(body);
    m_reply = m_network.post(postRequest(url, body.size()), upload);
    upload->setParent(m_reply);
    m_reply->setReadBufferSize(READ_BUFFER_SIZE);

    // Both are queued, so that the reply is never aborted or destroyed inside one of its signals.
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpPost::receive, Qt::QueuedConnection);
    const auto finish = [this, done = std::move(done)] {
        receive();
        done(outcome());
    };
    connect(m_reply, &QNetworkReply::finished, this, finish, Qt::QueuedConnection);
}

void HttpPost::receive()
{
    // An empty chunk means that nothing more is waiting. Passing MAX_REPLY_SIZE ends the loop and
    // aborts, after at most one chunk too many.
    while (m_reply->isOpen() && m_received.size() <= MAX_REPLY_SIZE) {
        const QByteArray chunk = m_reply->read(READ_BUFFER_SIZE);
        if (chunk.isEmpty())
            return;
        m_received += chunk;
    }
    m_reply->abort();
}

HttpPost::Outcome HttpPost::outcome() const
{
    // The order matters: an HTTP error status also sets error(), and so does the abort in receive,
    // so both are tested before the network errors. With no response at all the status is 0.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return Fault{Texts::get("errServiceStatus").arg(status)};
    if (m_received.size() > MAX_REPLY_SIZE)
        return Fault{Texts::get("errServiceReply")};
    if (m_reply->error() == QNetworkReply::SslHandshakeFailedError)
        return Fault{Texts::get("errServiceInsecure")};
    if (m_reply->error() != QNetworkReply::NoError)
        return Fault{Texts::get("errServiceUnreachable")};
    return m_received;
}

} // namespace brellix::amf
