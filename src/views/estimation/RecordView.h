#pragma once

#include "dto/business/EstimateRecords.h"
#include "service/ReloginGuard.h"
#include "views/VesselList.h"
#include "views/View.h"
#include "views/estimation/EstimateList.h"

namespace brellix {

/// The history: finds saved estimates by period, vessel and title, and opens or deletes one. Its
/// rows stand until the answer to a query replaces them.
class RecordView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(brellix::PickList *timeBox READ timeBox CONSTANT)
    Q_PROPERTY(brellix::PickList *vesselBox READ vesselBox CONSTANT)
    Q_PROPERTY(brellix::EstimateList *estList READ estList CONSTANT)
    Q_PROPERTY(QueryState queryState READ queryState NOTIFY queryStateChanged)

public:
    enum class QueryState { Waiting, Answered, Failed };
    Q_ENUM(QueryState)

    explicit RecordView(QObject *parent = nullptr);

    PickList *timeBox() { return &m_timeBox; }
    PickList *vesselBox() { return &m_vesselBox; }
    EstimateList *estList() { return &m_estList; }
    QueryState queryState() const { return m_queryState; }

    Q_INVOKABLE void onBack() { popView(); }
    Q_INVOKABLE void onSearch(const QString &text);
    /// A row whose document cannot be read changes nothing, and says so.
    Q_INVOKABLE void onLoadEst();
    Q_INVOKABLE void onDel();

signals:
    void queryStateChanged();

private:
    void activated() override;

    void changeLocale();
    void showPeriod(int index);
    void timeFilterChange(int index);
    void vesselChange(const ShipItem &ship);

    InParamATVoyageEstiQry buildQuery() const;
    void doQueryList();
    void showRows(const QVariant &reply);
    void handleQueryFault(const Fault &fault);
    void setQueryState(QueryState state);
    void doDeleteEst(double estiID);

    PickList m_timeBox{this};
    VesselList m_vesselBox{this};
    EstimateList m_estList{this};
    QString m_searchKey;
    /// "" stands for all vessels.
    QString m_shipID;

    /// Owns the callbacks of the latest query, so that the answer to an earlier one goes unheard.
    std::unique_ptr<QObject> m_query;
    QueryState m_queryState = QueryState::Waiting;
    ReloginGuard m_queryGuard;
};

} // namespace brellix
