/*
 * Prepares estimates for the journeys and moves them between the service, the open voyage and the
 * screens. The sample input becomes a saved document through documentOf, which store sends to the
 * service and showReportOf decodes straight into the open voyage. The port table supplies the
 * names of the rows and the ends of the legs, so its order has to match the rows of the worked
 * example.
 */
#include "journeys/Estimates.h"

#include "dto/business/EstimateRecords.h"
#include "estimate/Calculation.h"
#include "estimate/EstimateRecord.h"
#include "estimate/WorkedExample.h"
#include "session/GClient.h"
#include "support/BlockingClient.h"

namespace brellix::test {
namespace {

const LegPoint ports[] = {
    {.lat = 53.54, .lon = 9.93, .wt = "0", .wn = "Hamburg", .wc = "285"},
    {.lat = -23.97, .lon = -46.30, .wt = "0", .wn = "Santos", .wc = "104"},
    {.lat = -34.58, .lon = -58.36, .wt = "0", .wn = "Buenos Aires", .wc = "23"},
};

} // namespace

EstiInputData sampleEstimate()
{
    EstiInputData input = workedExample();
    // Rows are numbered from 1, so row 1 takes ports[0], Hamburg, and a number above 3 would read
    // past the table.
    for (PortObject &row : input.pData) {
        row.PortID = ports[row.no - 1].wc;
        row.PortName = ports[row.no - 1].wn;
        row.TaskTypeName = row.TaskType;
    }
    return input;
}

QString documentOf(EstiInputData input)
{
    QList<RouteLeg> legs;
    // A leg joins a row to the one before it, so a rotation of no rows or one row yields no legs.
    for (int i = 1; i < input.pData.size(); ++i) {
        PortObject &row = input.pData[i];
        row.Speed = 12;
        // Four sea days at 12 knots become 4 * 24 * 12 = 1152 miles.
        row.Distance = row.SeaDays * 24 * row.Speed;
        legs.append({.route = {ports[i - 1], ports[i]}, .distance = row.Distance});
    }
    const EstimateResultObject result = calculateResult(input);
    input.estimateCostGrid.setOpExpense(result);
    return buildEstiContent(input, result, "", legs);
}

void showReportOf(Journey &user, const EstiInputData &input)
{
    voyage().loadRecordData(decodeEstiContent(documentOf(input)).value());
    user.app().enableTopButton(Tab::Report, true);
    user.tap("tab5");
}

void save(Journey &user, const QString &title, const QString &button)
{
    user.tap("reportSection/saveBtn");
    user.fill("txtDesc", title);
    user.tap("savePanel/" + button);
}

void store(Journey &user, const QString &title, const QString &content, const QString &shipID)
{
    InParamATEstiMod4Mobile request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.EstiID = 0;
    request.ShipID = shipID;
    request.EstiTitle = request.EstiDesc = title;
    request.EstiContent = content;

    user.platform().clock.setNow(QDateTime::currentDateTime());
    BlockingClient client(user.service().baseUrl());
    client.token = GClient::getInstance().userInfo.uuid;
    EXPECT_EQ(client.doBusiness(request).faultText, std::nullopt);
}

void actOnRow(Journey &user, const QString &button)
{
    // A tap 200 ms after the bar appears is ignored, so the wait has to be longer than that.
    user.advance(std::chrono::milliseconds(400));
    user.tap(button);
}

void load(Journey &user, const QString &label)
{
    user.openMenuItem("menuHistory");
    user.tapText("historyRow", label);
    actOnRow(user, "loadBtn");
}

} // namespace brellix::test
