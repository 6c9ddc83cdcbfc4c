#include "views/estimation/ReportSection.h"

#include "estimate/Calculation.h"
#include "estimate/EstiMailSent.h"
#include "estimate/EstimateRecord.h"
#include "views/WebAddress.h"
#include "voyage/DataUtils.h"

namespace brellix {

ReportSection::ReportSection(QObject *parent)
    : Section(Tab::Report, "estimation/ReportLayout.qml", parent)
{
    connect(&m_savePanel, &SavePanel::opening, this,
            [this] { m_savePanel.setEstiTitle(m_saves.titleToOffer()); });
    connect(&m_savePanel, &SavePanel::committed, this, &ReportSection::doSave);
}

bool ReportSection::lacksRoute()
{
    return std::ranges::count_if(openEstimate().pData, isValidPortRow) >= 2
           && !voyage().legsFitRows();
}

void ReportSection::updateView()
{
    AppHost::current().selectTopButton(Tab::Report);
    m_sparedID = 0;
    recalculate();
}

void ReportSection::toMail() const
{
    openMail(EstiMailSent::buildUrl(m_resultData));
}

void ReportSection::recalculate()
{
    EstiInputData &input = openEstimate();
    const EstimateResultObject result = calculateResult(input);
    input.estimateCostGrid.setOpExpense(result);
    setReportData(result);
}

void ReportSection::setReportData(const EstimateResultObject &result)
{
    m_resultData = result;
    emit resultChanged();
}

void ReportSection::doSave(const SaveData &save)
{
    const double estiID = openEstimate().EstiID;
    if (save.saveAsFlag)
        m_sparedID = estiID;
    m_saves.add(save.description, estiID == m_sparedID ? 0 : estiID, save.saveAsFlag);
}

QString ReportSection::buildEstiContent()
{
    // A save may be repeated after further edits, and some entries are stored only in the result.
    recalculate();
    return brellix::buildEstiContent(openEstimate(), m_resultData, voyage().excRouteStr,
                                     voyage().routePoints);
}

} // namespace brellix
