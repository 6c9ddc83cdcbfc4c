#pragma once

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// Holds the picture that a PictureFrame draws. Each request for a picture cancels the one before.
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

    explicit PictureBox(QObject *parent) : QObject(parent) {}
    ~PictureBox() override { cancelDownload(); }

    QImage picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }
    bool isLoading() const { return m_download; }

    void show(const QImage &picture);
    /// Shows a picture that ships with the application, such as "assets/defaultAd.png".
    void showAsset(const QString &path);
    /// Fetches a PNG, JPEG or GIF from a web address. The present picture stays until it is there.
    void load(const QString &address);

signals:
    void pictureChanged();
    void loadComplete(const QString &address);
    void loadFailed();

private:
    void cancelDownload();
    void finishDownload(const QString &address);

    QImage m_picture;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_download;
};

} // namespace brellix
