#pragma once

#include "views/View.h"
#include "views/distance/RouteListView.h"
#include "views/distance/SpeedSpinner.h"

namespace brellix {

/// The settings screen. Every choice is stored at once; the two defaults count from the next new
/// voyage on.
class SettingView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(QString username READ username NOTIFY languageChanged)
    Q_PROPERTY(bool isChinese READ isChinese NOTIFY languageChanged)
    Q_PROPERTY(bool showsAds READ showsAds NOTIFY showsAdsChanged)
    Q_PROPERTY(bool maySwitchAds READ maySwitchAds CONSTANT)
    Q_PROPERTY(brellix::SpeedSpinner *speedSpinner READ speedSpinner CONSTANT)
    Q_PROPERTY(brellix::CalloutButton *route READ route CONSTANT)
    Q_PROPERTY(brellix::RouteListView *primaryRouteList READ primaryRouteList CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool canUpdate READ canUpdate CONSTANT)
    Q_PROPERTY(QString update READ update NOTIFY languageChanged)

public:
    explicit SettingView(QObject *parent = nullptr);

    /// The nickname.
    QString username() const;
    bool isChinese() const;
    bool showsAds() const;
    bool maySwitchAds() const;

    SpeedSpinner *speedSpinner() { return &m_speedSpinner; }
    /// The button whose callout holds the route preferences.
    CalloutButton *route() { return &m_route; }
    RouteListView *primaryRouteList() { return &m_primaryRouteList; }

    QString version() const;
    bool canUpdate() const;
    /// The label of the update link.
    QString update() const;

    /// Applies the language at once, whatever the service then makes of it.
    Q_INVOKABLE void lang_changeHandler(bool chinese);
    Q_INVOKABLE void ad_changeHandler(bool show);
    Q_INVOKABLE void onOpenUpdatePage();

signals:
    void languageChanged();
    void showsAdsChanged();

protected:
    void activated() override;
    void deactivated() override;

private:
    void onChangeSpeed();
    void onCloseRouteList();

    SpeedSpinner m_speedSpinner;
    CalloutButton m_route;
    RouteListView m_primaryRouteList;
};

} // namespace brellix
