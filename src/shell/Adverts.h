#pragma once

#include "session/AppHost.h"
#include "views/AdInfo.h"
#include "views/PictureBox.h"

namespace brellix {

/// The advert overlay, and the rotation of adverts that it shows in turn.
class Adverts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The adverts belong to the application object.")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY overlayChanged)
    Q_PROPERTY(bool pictureShown MEMBER m_pictureShown NOTIFY overlayChanged)
    Q_PROPERTY(bool helpShown MEMBER m_helpShown NOTIFY overlayChanged)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY overlayChanged)
    Q_PROPERTY(brellix::PictureBox *splashAdBox READ splashAdBox CONSTANT)

public:
    explicit Adverts(QObject *parent);

    PictureBox *splashAdBox() { return &m_splashAdBox; }

    void setAdUrl(const QString &portID);
    /// The overlay stays for three seconds, or for one and without a picture when adverts are off.
    void showAd(AdMode mode);
    Q_INVOKABLE void showAdDetail() const;

    bool allowShowAd = true;

signals:
    void overlayChanged();

private:
    void takeAd(const QVariant &reply);
    void onLoadPicComplete(const QString &url);
    void showNextPicture();
    void showDefaultPicture() { m_splashAdBox.showAsset(AdInfo::DEFAULT_PICTURE); }
    void addAdShowHistory();
    void hideAd();

    PictureBox m_splashAdBox{this};
    /// The advert that the last showing took from the rotation.
    std::optional<AdInfo> m_currAd;
    bool m_shown = false;
    bool m_pictureShown = false;
    bool m_helpShown = false;
    QString m_caption;
};

} // namespace brellix
