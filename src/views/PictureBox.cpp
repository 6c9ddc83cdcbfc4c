#include "views/PictureBox.h"

#include "platform/Platform.h"
#include "views/WebAddress.h"

#include <QBuffer>
#include <QImageReader>

namespace brellix {
namespace {

/// Up to this width of screen the small set of the application's own pictures serves.
constexpr int SMALL_SCREEN_WIDTH = 480;

QImage decode(QByteArray bytes)
{
    static const QByteArrayList formats{"png", "jpeg", "gif"};
    QBuffer file(&bytes);
    QImageReader reader(&file);
    if (bytes.size() > PictureBox::MAX_BYTES || !formats.contains(reader.format()))
        return {};
    // The header tells the size before any memory is taken for the pixels.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > PictureBox::MAX_PIXELS)
        return {};
    return reader.read();
}

} // namespace

void PictureBox::show(const QImage &picture)
{
    cancelDownload();
    m_picture = picture;
    emit pictureChanged();
}

void PictureBox::showAsset(const QString &path)
{
    const bool isSmall = Platform::device().screen.width <= SMALL_SCREEN_WIDTH;
    show(QImage(Platform::applicationPath(isSmall ? "small/" + path : path)));
}

void PictureBox::load(const QString &address)
{
    cancelDownload();
    const auto url = webAddress(address);
    if (!url) {
        emit loadFailed();
        return;
    }
    m_download = m_network.get(QNetworkRequest(*url));
    connect(m_download, &QNetworkReply::finished, this, [=, this] { finishDownload(address); });
    connect(m_download, &QNetworkReply::readyRead, this, [this] {
        if (m_download->bytesAvailable() > MAX_BYTES)
            m_download->abort();
    });
}

void PictureBox::cancelDownload()
{
    if (const auto download = std::exchange(m_download, nullptr)) {
        download->disconnect(this);
        download->abort();
        download->deleteLater();
    }
}

void PictureBox::finishDownload(const QString &address)
{
    const bool arrived = m_download->error() == QNetworkReply::NoError;
    const QImage picture = arrived ? decode(m_download->readAll()) : QImage();
    cancelDownload();
    if (picture.isNull()) {
        emit loadFailed();
        return;
    }
    show(picture);
    emit loadComplete(address);
}

} // namespace brellix
