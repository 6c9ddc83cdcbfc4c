#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// Holds the picture that a PictureFrame draws. Each request for a picture cancels the one before,
/// except that a download leaves the application's own picture to come first.
class PictureBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picture box belongs to the screen that fills it.")
    Q_PROPERTY(bool empty READ isEmpty NOTIFY pictureChanged)

public:
    // What a picture from the web may cost.
    static constexpr qint64 MAX_BYTES = 5 << 20;
    static constexpr qint64 MAX_PIXELS = 3840 * 2160;

    explicit PictureBox(QObject *parent);
    ~PictureBox() override { cancelDownload(); }

    QImage picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }
    /// True while a picture is downloaded or decoded.
    bool isLoading() const { return m_download || m_isDecoding; }

    void show(const QImage &picture);
    /// Shows a picture that ships with the application, such as "assets/defaultAd.png", once it is
    /// decoded on another thread.
    void showAsset(const QString &path);
    /// Shows the picture of `showAsset` at once, waiting for it if need be.
    void finishDecoding();
    /// Fetches a PNG, JPEG or GIF from a web address. The present picture stays until it is there.
    void load(const QString &address);

signals:
    void pictureChanged();
    void loadComplete(const QString &address);
    void loadFailed();

private:
    void takeDecoded();
    void setPicture(const QImage &picture);
    void cancelDownload();
    void finishDownload(const QString &address);

    QImage m_picture;
    /// Of the last picture of the application's own, which is on its way while `m_isDecoding`.
    QFutureWatcher<QImage> m_decoding;
    bool m_isDecoding = false;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_download;
};

} // namespace brellix
