/*
 * Checks the text of the estimate mail and the mailto address that carries it. Both are built from
 * one result object and from the texts of the current language, which is a global setting. A test
 * therefore sets the language before it builds anything, and the one that switches to Chinese
 * switches back.
 */
#include "estimate/EstiMailSent.h"

#include "platform/Texts.h"
#include "support/Printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// The costs run from 1 to 12 in the order in which the body lists them, so two swapped lines would
// show. PortIdleDays and DOConsumption stay at zero to show that the body leaves their places
// empty.
constexpr EstimateResultObject RESULT{.TTLDays = 15.5,
                                      .SeaDays = 12.5,
                                      .PortWorkDays = 3,
                                      .FOConsumption = 1476,
                                      .HireDay = 8,
                                      .BunkerExpense = 1,
                                      .PortCharge = 2,
                                      .AddComm = 3,
                                      .Brokerage = 4,
                                      .FreightTax = 5,
                                      .Demurrage = 6,
                                      .Dispatch = 7,
                                      .TTLRevenue = 1'234'567.89,
                                      .HirePerDay = 0.5,
                                      .TTLExpense = 99,
                                      .Profit = -1234.56,
                                      .CEV = 10,
                                      .ILOHC = 11,
                                      .BallastBonus = 12,
                                      .HireComm = 9};

TEST(EstiMailSent, BodyListsTheFiguresBetweenBlankLines)
{
    Texts::setLocale(Texts::ENGLISH);

    // The expected text is written with single line breaks, including the one it starts with, and
    // the replacement at the end doubles them.
    EXPECT_EQ(EstiMailSent::buildBody(RESULT), QString(R"(
Profit / loss -1,234.56
TCE per day 0.50
Total revenue 1,234,567.89
Total expense 99.00
  Bunkers: 1.00
  Port charges: 2.00
  Address commission: 3.00
  Brokerage: 4.00
  Freight tax: 5.00
  Demurrage: 6.00
  Despatch: 7.00
  Hire: 8.00
  Hire commission: 9.00
  CEV: 10.00
  ILOHC: 11.00
  Ballast bonus: 12.00
  Other costs: 0
Total duration  15.50 days
  Sea / idle / working  12.50 /  / 3.00 days
Bunker consumption
  FO / DO: 1,476.00 /  MT)")
                                                   .replace("\n", "\n\n"));
}

TEST(EstiMailSent, UrlCarriesTheBodyInTheCurrentLanguage)
{
    Texts::setLocale(Texts::CHINESE);
    const QString body = EstiMailSent::buildBody(RESULT);
    const QByteArray url = EstiMailSent::buildUrl(RESULT).toEncoded();
    // English is restored before the first check, and both body and address must be built before
    // this line to be in the same language.
    Texts::setLocale(Texts::ENGLISH);

    const QByteArray start = "mailto:?subject=&body=";
    // The two leading %0A are the doubled line break at the start of the body. The comma in the
    // amount has to be escaped as well.
    EXPECT_TRUE(url.startsWith(start + "%0A%0A%E7%9B%88%E4%BA%8F%20-1%2C234.56%0A%0A"));
    EXPECT_EQ(QUrl::fromPercentEncoding(url.sliced(start.size())), body);
    // A key without a Chinese text would stand for itself.
    EXPECT_FALSE(body.contains(QRegularExpression("[A-Za-z]")));
}

} // namespace
} // namespace brellix::test
