#pragma once

#include "components/Callout.h"
#include "components/MySpinnerList.h"
#include "service/ReloginGuard.h"
#include "views/estimation/BunkerPrices.h"

namespace brellix {

/// Picks a price from the service's bunker price list. It loads the list when it is first opened,
/// every two hours from then on, and at the next opening after a failure. Drawn by PricePicker.
class BunkerSpinner : public brellix::Callout
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bunker section owns it.")
    Q_PROPERTY(brellix::SpinnerList *portList READ portList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *priceList READ priceList CONSTANT)
    Q_PROPERTY(QObject *relateObj READ relateObj NOTIFY relateObjChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadStateChanged)
    Q_PROPERTY(QString noticeKey READ noticeKey NOTIFY loadStateChanged)

public:
    explicit BunkerSpinner(QObject *parent = nullptr);

    SpinnerList *portList() { return &m_portList; }
    SpinnerList *priceList() { return &m_priceList; }

    /// What the owner has opened the picker for.
    QObject *relateObj() const { return m_relateObj; }
    void setRelateObj(QObject *object);

    bool isLoading() const { return m_state == LoadState::Loading; }
    /// The key of the text that says why there are no prices to show; empty once there are some.
    QString noticeKey() const;

    /// The price tapped last, else the one in the selection band, else 0.
    double getPrice() const;

signals:
    /// The user has confirmed a price.
    void selectedBunkerPrice();
    void relateObjChanged();
    void loadStateChanged();

private:
    enum class LoadState { Unasked, Loading, Ready, Failed };

    void onOpening();
    void onUpdatePrice();
    void doLoadBunkerData();
    void takeReply(const QVariant &reply);
    void setState(LoadState state);

    void onChangePort();
    void onClickPort(double offset);

    SpinnerList m_portList;
    MySpinnerList m_priceList;
    QObject *m_relateObj = nullptr;

    QList<PortBunkerPrices> m_bunkerData;
    /// The items of the price list.
    QList<BunkerPriceItem> m_priceArr;
    double m_lastsyncTime = 0;
    LoadState m_state = LoadState::Unasked;
    ReloginGuard m_guard;
};

} // namespace brellix
