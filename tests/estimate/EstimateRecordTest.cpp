/*
 * Checks the JSON record in which an estimate is saved, in both directions. Opening takes two
 * steps: decodeEstiContent parses the text and refuses a malformed document, then
 * readEstimateRecord turns the object into an input and the values shown beside it. Saving runs
 * the calculation, copies the computed expenses into the cost grid and only then builds the text.
 * The tests use a handwritten document from the resources, small JSON snippets that skip the first
 * step, and the record of workedExample().
 */
#include "estimate/EstimateRecord.h"

#include "estimate/Calculation.h"
#include "estimate/DistanceUtils.h"
#include "estimate/WorkedExample.h"
#include "support/Printers.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

QString handwrittenText()
{
    QFile file(":/handwritten.json");
    // If the resource cannot be opened the text is empty, which open() then fails on.
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QJsonObject json(const QString &text)
{
    // A text that cannot be parsed gives an empty object here, without an error.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

OpenedEstimate open(const QString &text)
{
    // value() throws if the document is refused, which fails the calling test at once.
    return readEstimateRecord(decodeEstiContent(text).value());
}

// The input is taken by value because both the calculation and setOpExpense change its cost grid.
// setOpExpense has to come before buildEstiContent, or the saved XML would lack the computed
// expenses.
QString save(EstiInputData input, const QList<RouteLeg> &legs = {})
{
    const EstimateResultObject result = calculateResult(input);
    input.estimateCostGrid.setOpExpense(result);
    return buildEstiContent(input, result, "-2,53829", legs);
}

// Missing and surplus members both fail. keys() comes back sorted, so the expected names are
// sorted too and may be listed in any order.
void expectMembers(const QJsonValue &object, const QString &names)
{
    QStringList expected = names.split(' ');
    expected.sort();
    EXPECT_EQ(object.toObject().keys().join(' '), expected.join(' '));
}

TEST(EstimateRecord, AHandwrittenDocumentOpens)
{
    OpenedEstimate opened = open(handwrittenText());
    EstiInputData &input = opened.input;

    EXPECT_EQ(std::tuple(input.shipID, input.shipName), std::tuple("4711", "远航 Star"));
    EXPECT_EQ(std::tuple(opened.ttlDistance, opened.ttlTime, opened.ttlSeaTime),
              std::tuple(1800, 10, 8));
    // The speed is the whole distance over the whole time, 1800 / 170 or about 10.59, not the mean
    // of the speeds of the rows.
    EXPECT_EQ(opened.speed, 1800.0 / (120 + 50));
    EXPECT_EQ(opened.useOneSpeed, false);
    EXPECT_EQ(opened.excRouteStr, "-2,19665");
    EXPECT_FALSE(opened.departuredate);
    EXPECT_EQ(opened.routePoints.value().size(), 2);

    ASSERT_EQ(input.cData.size(), 2);
    const CargoObject &coal = input.cData[0];
    EXPECT_EQ(std::tuple(coal.uid, coal.no), std::tuple("0A1B2C3D-0000-4000-8000-000000000001", 1));
    // A number wins over its text form, which serves where the number is missing.
    EXPECT_EQ(std::tuple(coal.Quantity, coal.Freight, coal.AddCommRate),
              std::tuple(20'000, 12.5, 0.07));
    EXPECT_EQ(input.cData[1].AddCommRate, 0.01125);

    ASSERT_EQ(input.pData.size(), 3);
    EXPECT_EQ(input.pData[0].TaskType, "Loading");
    EXPECT_TRUE(input.pData[1].isViaPoint());
    EXPECT_NE(input.pData[0].uid, input.pData[1].uid);

    // Bunkers 206 t at 500 and 9.5 t at 800, ports 17,000, commissions 20,625, entered items 4,400,
    // hire 100,000 less 5 %, and a third of a month at 9,000.
    EXPECT_EQ(calculateResult(input).TTLExpense,
              103'000 + 7600 + 17'000 + 20'625 + 4400 + 95'000 + 3000);
}

TEST(EstimateRecord, APreviousPortBecomesTheFirstRow)
{
    const OpenedEstimate opened = readEstimateRecord(json(R"({"portData": {
        "prevPort": "P1", "prevPortName": "Before", "departureDate": 1709251200000,
        "portOrder": [{"PortID": "A", "no": 1, "Distance": 300, "Speed": 0}]}})"));

    ASSERT_EQ(opened.input.pData.size(), 2);
    const PortObject &first = opened.input.pData[0];
    // The uid is made up while reading, so the expected row borrows it. The time stamp is midnight
    // UTC on 1 March 2024, which is shown as 08:00, eight hours ahead.
    EXPECT_EQ(first, (PortObject{.uid = first.uid,
                                 .no = 1,
                                 .TaskType = "Ballast",
                                 .TaskTypeName = "Ballast",
                                 .PortID = "P1",
                                 .PortName = "Before",
                                 .ArrivalDate = "2024-03-01 08:00",
                                 .DepartureDate = "2024-03-01 08:00"}));
    // The row was saved as number 1 and moves down to make room for the previous port.
    EXPECT_EQ(opened.input.pData[1].no, 2);
    EXPECT_EQ(opened.departuredate, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    // A distance of 300 at speed 0 gives no time to divide by, so there is no speed instead of an
    // infinite one.
    EXPECT_FALSE(opened.speed);
}

// Called without decodeEstiContent, which would refuse several of these members. The reader itself
// passes over them and keeps the defaults, and a leg without points does not count as a route.
TEST(EstimateRecord, ReadingSkipsWhatIsMissingOrOfTheWrongForm)
{
    const OpenedEstimate opened = readEstimateRecord(json(R"({
        "vesselData": [], "cargoData": {}, "portData": 3, "hireData": {"hireCommPercent": "high"},
        "routePoints": [{"route": []}], "opExpenseXML": "<item"})"));

    EXPECT_EQ(opened.input, EstiInputData());
    EXPECT_FALSE(opened.ttlDistance || opened.useOneSpeed || opened.ttlTime || opened.excRouteStr
                 || opened.routePoints);
}

// Without an XML group there is no item to say whether the cost is checked, so the amount saved in
// resultData is taken.
TEST(EstimateRecord, OtherCostsCountAsTheyDidWhenSavedThoughTheirGroupIsMissing)
{
    OpenedEstimate opened = readEstimateRecord(json(R"({"resultData": {"OpOther": 700}})"));
    EXPECT_EQ(calculateResult(opened.input).TTLExpense, 700);
}

TEST(EstimateRecord, IsWrittenWithExactlyItsMembers)
{
    const QJsonValue record = json(save(workedExample()));

    // These names are the stored format: renaming one here and in the writer would leave it unread
    // in estimates saved before.
    expectMembers(record, "hireExpenseXML opExpenseXML fixedCostXML capitalCostXML resultData "
                          "vesselData cargoData portData hireData routePoints");
    expectMembers(record["portData"],
                  "prevPort prevPortName departureDate txtTTLDays marginSeaDays "
                  "marginIdleDays marginWorkDays excRouteStr portOrder");
    expectMembers(record["hireData"], "hireExpense hireComm hireCommPercent");
    expectMembers(record["vesselData"],
                  "ShipID ShipName SpeedType SpeedTypeName FOTypeName DOTypeName FOType DOType "
                  "SpeedBallast SpeedLaden FOBallast FOLaden FOPortIdle FOPortWork DOSea DOBallast "
                  "DOPortIdle DOPortWork");
    expectMembers(record["cargoData"][0],
                  "uid no Cargo From FromName To ToName Quantity QuantityStr QtyUnit Freight "
                  "FreightStr Revenue AddCommRate AddCommRateStr AddComm BrokerageRate Brokerage "
                  "FrtTaxRate FrtTax");
    expectMembers(record["portData"]["portOrder"][0],
                  "uid cargoUid no EstiID PortID PortName TaskType TaskTypeName Distance Speed "
                  "SeaDays ArrivalDate DepartureDate PortIdleDays PortWorkDays PortCharge SpeedStr "
                  "PortIdleDaysStr PortWorkDaysStr PortChargeStr");
    EXPECT_EQ(record["resultData"].toObject().size(), 58);
    EXPECT_EQ(record["hireData"]["hireExpense"], record["hireExpenseXML"]);
    // The hire of 280,800 at 3.75 % makes a commission of 10,530.
    EXPECT_TRUE(record["hireData"]["hireComm"].toString().contains(R"(Cost="10530")"));
    EXPECT_TRUE(record["cargoData"][0]["uid"].toString().contains(
        QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")));
}

TEST(EstimateRecord, IsEncodedCompactly)
{
    const EstiInputData input{.cData = {{.no = 1,
                                         .Cargo = "\"煤\"\t\x1f/",
                                         .Freight = 0.1,
                                         .Revenue = 3e6,
                                         .AddCommRate = 0.07}}};

    const QString text = buildEstiContent(input, {.Profit = qInf()}, "", {});

    // The comma after a number shows that the value ends there, so 0.1 cannot pass as 0.1000001.
    // Infinity has no form in JSON and becomes null, zero quantities have an empty text form, and
    // a rate of 0.07 is shown as 7 percent.
    for (const char *member :
         {R"("Cargo":"\"煤\"\t\u001f/",)", R"("no":1,)", R"("Freight":0.1,)",
          R"("Revenue":3000000,)", R"("AddCommRateStr":"7",)", R"("QuantityStr":"",)",
          R"("From":"",)", R"("Profit":null,)", R"("departureDate":0,)", R"("routePoints":[],)"})
        EXPECT_TRUE(text.contains(member)) << member;
}

TEST(EstimateRecord, SavingOpeningAndSavingAgainChangesNoFigure)
{
    EstiInputData input = workedExample();
    // These values need many digits: 0.1 + 0.2 is 0.30000000000000004 as a double and a third has
    // no finite form, so writing fewer digits would change them on reading.
    input.hireFee = 12'345.678;
    input.ballastBonus = 0.1 + 0.2;
    input.marginWorkDays = 1.0 / 3;
    input.cData[0].setAddCommRateStr("7");
    QList<RouteLeg> legs = open(handwrittenText()).routePoints.value();
    // reBuildLinePoint also fills legs itself, which is why the opened route can be compared with
    // legs below.
    const QString first = save(input, DistanceUtils::reBuildLinePoint(legs));

    const OpenedEstimate opened = open(first);
    // The opened legs are saved as they are. Filling them again would add a second point at a
    // meridian crossing.
    const QJsonObject second = json(save(opened.input, opened.routePoints.value()));

    EXPECT_EQ(opened.input.cData, input.cData);
    EXPECT_EQ(opened.input.pData, input.pData);
    EXPECT_EQ(opened.routePoints, legs);
    // Only the hire commission's own item is not restored; its figure is computed anew.
    QJsonObject expected = json(first);
    QJsonObject hireData = expected["hireData"].toObject();
    hireData["hireComm"] = "";
    // The nested object is a copy, so it has to be put back for the change to take effect.
    expected["hireData"] = hireData;
    EXPECT_EQ(QJsonDocument(second).toJson(), QJsonDocument(expected).toJson());
}

TEST(EstimateRecord, ATruncatedOrIllTypedDocumentIsRefusedAndOneLackingAPartOpens)
{
    // Without trimming, a cut that removes no more than a final line break would leave a complete
    // document, and the loop would fail on it.
    const QString whole = handwrittenText().trimmed();
    for (qsizetype length = 0; length < whole.size(); ++length)
        ASSERT_FALSE(decodeEstiContent(whole.first(length))) << length;
    EXPECT_FALSE(decodeEstiContent('[' + whole + ']'));

    // Puts one member in place of the original in an otherwise good document. An undefined value
    // removes the member, which is how the missing parts are tested further down.
    const auto opensWith = [&](const char *name, const QJsonValue &value) {
        QJsonObject record = json(whole);
        record.insert(name, value);
        return decodeEstiContent(QJsonDocument(record).toJson()).has_value();
    };
    for (const char *part : {"vesselData", "cargoData", "portData", "resultData"}) {
        // The array is of the right type for cargoData, but its entry is a number and not an
        // object, so that is refused too.
        EXPECT_FALSE(opensWith(part, QJsonArray{1})) << part;
        EXPECT_FALSE(opensWith(part, "?")) << part;
    }
    EXPECT_FALSE(opensWith("portData", QJsonObject{{"portOrder", "A,B"}}));
    for (const char *costs : {"hireExpenseXML", "opExpenseXML", "fixedCostXML", "capitalCostXML"}) {
        EXPECT_FALSE(opensWith(costs, "<item name=")) << costs;
        EXPECT_FALSE(opensWith(costs, 12)) << costs;
    }
    for (const char *part : {"vesselData", "cargoData", "portData", "resultData", "hireData",
                             "routePoints", "fixedCostXML"})
        EXPECT_TRUE(opensWith(part, QJsonValue::Undefined)) << part;
    // A portData without portOrder counts as lacking a part, in contrast to the one above whose
    // portOrder is a text.
    EXPECT_TRUE(opensWith("portData", QJsonObject{{"marginSeaDays", 1}}));
}

TEST(EstimateRecord, APartThatIsMissingLeavesTheOthersWhole)
{
    QJsonObject record = json(handwrittenText());
    record.remove("vesselData");
    record.remove("resultData");
    const OpenedEstimate opened = open(QJsonDocument(record).toJson());

    EXPECT_EQ(opened.input.vData, VesselObject());
    EXPECT_EQ(opened.input.shipID, "");
    // The total time is read from resultData and goes with it, while the distance of 1800 is still
    // found without that part.
    EXPECT_FALSE(opened.ttlTime);
    EXPECT_EQ(opened.input.cData.size(), 2);
    EXPECT_EQ(opened.ttlDistance, 1800);
}

} // namespace
} // namespace brellix::test
