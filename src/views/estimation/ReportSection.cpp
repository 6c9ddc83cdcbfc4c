#include "views/estimation/ReportSection.h"

#include "estimate/Calculation.h"
#include "estimate/EstiMailSent.h"
#include "estimate/EstimateRecord.h"
#include "voyage/DataUtils.h"

namespace brellix {

ReportSection::ReportSection(QObject *parent)
    : Section(Tab::Report, "estimation/ReportLayout.qml", parent)
{
    const DataUtils &data = DataUtils::getInstance();
    // A route or a vessel's particulars may arrive while the report is shown.
    connect(&data, &DataUtils::needReDrawChanged, this, &ReportSection::recalculate);
    connect(&data, &DataUtils::vesselArrived, this, &ReportSection::recalculate);
    connect(&m_savePanel, &SavePanel::opening, this,
            [this, &data] { m_savePanel.setEstiTitle(data.estiInputData.EstiTitle); });
    connect(&m_savePanel, &SavePanel::committed, this, &ReportSection::doSave);
}

bool ReportSection::lacksRoute()
{
    const DataUtils &data = DataUtils::getInstance();
    return std::ranges::count_if(data.estiInputData.pData, isValidPortRow) >= 2
           && !data.legsFitRows();
}

void ReportSection::updateView()
{
    AppHost::current().selectTopButton(Tab::Report);
    m_sparedID = 0;
    recalculate();
}

void ReportSection::toMail() const
{
    Platform::urlOpener().open(EstiMailSent::buildUrl(m_resultData));
}

void ReportSection::recalculate()
{
    EstiInputData &input = DataUtils::getInstance().estiInputData;
    m_resultData = calculateResult(input);
    input.estimateCostGrid.setOpExpense(m_resultData);
    emit resultChanged();
}

void ReportSection::doSave(const SaveData &save)
{
    const double estiID = DataUtils::getInstance().estiInputData.EstiID;
    if (save.saveAsFlag)
        m_sparedID = estiID;
    m_saves.add(save.description, estiID == m_sparedID ? 0 : estiID, save.saveAsFlag);
}

QString ReportSection::buildEstiContent()
{
    // A save may be repeated after further edits, and some entries are stored only in the result.
    recalculate();
    const DataUtils &data = DataUtils::getInstance();
    return brellix::buildEstiContent(data.estiInputData, m_resultData, data.excRouteStr,
                                     data.routePoints);
}

} // namespace brellix
