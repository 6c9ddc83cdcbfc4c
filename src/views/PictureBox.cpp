#include "views/PictureBox.h"

#include "platform/Platform.h"
#include "views/WebAddress.h"

#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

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

PictureBox::PictureBox(QObject *parent) : QObject(parent)
{
    connect(&m_decoding, &QFutureWatcherBase::finished, this, &PictureBox::takeDecoded);
}

void PictureBox::show(const QImage &picture)
{
    m_isDecoding = false;
    cancelDownload();
    setPicture(picture);
}

void PictureBox::showAsset(const QString &path)
{
    const bool isSmall = Platform::device().screen.width <= SMALL_SCREEN_WIDTH;
    const QString file = Platform::applicationPath(isSmall ? "small/" + path : path);
    cancelDownload();
    // The watcher forgets the picture that it decoded for an earlier request.
    m_isDecoding = true;
    m_decoding.setFuture(QtConcurrent::run([file] { return QImage(file); }));
}

void PictureBox::finishDecoding()
{
    if (m_isDecoding) {
        m_decoding.waitForFinished();
        takeDecoded();
    }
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

// A download that began meanwhile goes on, and replaces this picture when it is there.
void PictureBox::takeDecoded()
{
    if (std::exchange(m_isDecoding, false))
        setPicture(m_decoding.result());
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    emit pictureChanged();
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
