#pragma once

#include "views/Section.h"
#include "views/estimation/ReportFigures.h"
#include "views/estimation/SavePanel.h"
#include "views/estimation/SaveQueue.h"

namespace brellix {

/// The result of the voyage, with the buttons that save and mail it.
class ReportSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")
    Q_PROPERTY(QVariantList breakdown READ breakdown CONSTANT)
    /// The text of each figure, by the name of its label.
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY resultChanged)
    Q_PROPERTY(bool isLoss READ isLoss NOTIFY resultChanged)
    /// The route does not lead through the ports, so the result lacks the cost of some legs.
    Q_PROPERTY(bool lacksRoute READ lacksRoute NOTIFY resultChanged)
    Q_PROPERTY(brellix::SavePanel *savePanel READ savePanel CONSTANT)

public:
    explicit ReportSection(QObject *parent = nullptr);

    static QVariantList breakdown() { return ReportFigures::breakdown(); }
    QVariantMap figures() const { return ReportFigures::texts(m_resultData); }
    bool isLoss() const { return m_resultData.Profit < 0; }
    static bool lacksRoute();
    SavePanel *savePanel() { return &m_savePanel; }

    void updateView() override;
    Q_INVOKABLE void toMail() const;

signals:
    void resultChanged();

private:
    void recalculate();
    void setReportData(const EstimateResultObject &result);
    void doSave(const SaveData &save);
    QString buildEstiContent();

    EstimateResultObject m_resultData;
    SavePanel m_savePanel{this};
    SaveQueue m_saves{[this] { return buildEstiContent(); }};
    /// The record that a Save As has turned away from. Even when that fails, no Save overwrites it
    /// before the next refresh.
    double m_sparedID = 0;
};

} // namespace brellix
