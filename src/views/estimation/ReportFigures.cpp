/*
 * Turns a result into the report's texts by means of one table, FIGURES, which ties each label
 * name to a field, a format and a place in the layout. breakdown() gives the layout without
 * values, and texts() gives the values without layout; the name joins the two. A new figure
 * therefore needs only a table entry, provided that its card is among those that breakdown()
 * returns.
 */
#include "views/estimation/ReportFigures.h"

#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"

namespace brellix::ReportFigures {
namespace {

using Result = EstimateResultObject;

// Headline is not part of breakdown(), so its figures appear in texts() alone.
enum Card { Headline, Money, Days, Fuel };
enum Rank { Total, Detail };

// Both have to fit the type of Figure::format, which takes a value and a number of decimals.
constexpr auto grouped = StringUtils::getFormattedNum1;
constexpr auto plain = NumberUtils::toFixed;

struct Figure
{
    // Must be unique in the table: it is the key in texts(), where a second entry of the same name
    // would replace the first.
    const char *name;
    // Points to a member, not to a value, so the constant table works for any result passed to
    // texts().
    double Result::*value;
    QString (*format)(double value, int decimals);
    // The defaults from here on suit the headline figures, whose entries end after the format.
    // They need no caption key, as they get no row in the breakdown.
    Card card = Headline;
    Rank rank = Total;
    const char *captionKey = nullptr;
};

// Within a card, the rows appear in the order of these entries. Caption keys may repeat, as
// "reportPrice" does for the two fuel prices.
constexpr Figure FIGURES[] = {
    {"profiteBox", &Result::Profit, grouped},
    {"asHireBox", &Result::HirePerDay, grouped},

    {"revenueBox", &Result::TTLRevenue, grouped, Money, Total, "eTtlRevenue"},
    {"costBox", &Result::TTLExpense, grouped, Money, Total, "eTtlExpense"},
    {"bunkerBox", &Result::BunkerExpense, grouped, Money, Detail, "eBunkerExpense"},
    {"portChargeBox", &Result::PortCharge, grouped, Money, Detail, "ePortCharge"},
    {"commBox", &Result::AddComm, grouped, Money, Detail, "eCommission"},
    {"brokageBox", &Result::Brokerage, grouped, Money, Detail, "eBrokerage"},
    {"taxBox", &Result::FreightTax, grouped, Money, Detail, "eTax"},
    {"demurrageBox", &Result::Demurrage, grouped, Money, Detail, "reportLessDemurrage"},
    {"dispatchBox", &Result::Dispatch, grouped, Money, Detail, "eDispatch"},
    {"hireBox", &Result::HireDay, grouped, Money, Detail, "eHireExpense"},
    {"hireCommBox", &Result::HireComm, grouped, Money, Detail, "reportLessHireComm"},
    {"cevBox", &Result::CEV, grouped, Money, Detail, "CEV"},
    {"ilohcBox", &Result::ILOHC, grouped, Money, Detail, "ILOHC"},
    {"ballastBonusBox", &Result::BallastBonus, grouped, Money, Detail, "BallastBonus"},
    {"otherBox", &Result::OpOther, grouped, Money, Detail, "eOtherCharge"},

    {"durationBox", &Result::TTLDays, grouped, Days, Total, "reportTotalDays"},
    {"seaDayBox", &Result::SeaDays, plain, Days, Detail, "reportSeaDays"},
    {"idleDayBox", &Result::PortIdleDays, plain, Days, Detail, "reportIdleDays"},
    {"workDayBox", &Result::PortWorkDays, plain, Days, Detail, "reportWorkDays"},

    {"foExpenseBox", &Result::FOExpense, plain, Fuel, Total, "reportFOExpense"},
    {"foConsumptionBox", &Result::FOConsumption, plain, Fuel, Detail, "reportConsumption"},
    {"foPriceBox", &Result::FOPrice, plain, Fuel, Detail, "reportPrice"},
    {"doExpenseBox", &Result::DOExpense, plain, Fuel, Total, "reportDOExpense"},
    {"doConsumptionBox", &Result::DOConsumption, plain, Fuel, Detail, "reportConsumption"},
    {"doPriceBox", &Result::DOPrice, plain, Fuel, Detail, "reportPrice"},
};

// Goes through the whole table and picks by card, so a card's entries need not stand together. The
// list is returned as a single QVariant, which makes each card one element of the breakdown.
QVariant rowsOf(Card card)
{
    QVariantList rows;
    for (const Figure &figure : FIGURES) {
        if (figure.card == card) {
            rows.append(QVariantMap{{"name", figure.name},
                                    {"captionKey", figure.captionKey},
                                    {"isTotal", figure.rank == Total}});
        }
    }
    return rows;
}

} // namespace

QVariantList breakdown()
{
    // This order is the order of the cards.
    return {rowsOf(Money), rowsOf(Days), rowsOf(Fuel)};
}

QVariantMap texts(const EstimateResultObject &result)
{
    QVariantMap texts;
    // Covers every entry whatever its card, each with two decimals.
    for (const Figure &figure : FIGURES)
        texts.insert(figure.name, figure.format(result.*figure.value, 2));
    return texts;
}

} // namespace brellix::ReportFigures
