/*
 * Lays a result out as the text of a mail and packs that text into a link. Data runs one way:
 * buildUrl calls buildBody, which fills a fixed list of lines through the small formatting helpers
 * and joins them. Labels are looked up on each call and nothing is kept between calls.
 */
#include "estimate/EstiMailSent.h"

#include "platform/Texts.h"
#include "utils/StringUtils.h"

namespace brellix::EstiMailSent {
namespace {

QString figure(double value)
{
    return StringUtils::getFormattedNum1(value, 2);
}

QString figureOrBlank(double value)
{
    return StringUtils::getFormattedNum(value, 2);
}

QString headline(const char *key, double value)
{
    return Texts::get(key) + ' ' + figure(value);
}

QString detail(const char *key, double value)
{
    return "  " + Texts::get(key) + ": " + figure(value);
}

} // namespace

QString buildBody(const EstimateResultObject &result)
{
    const QString days = Texts::get("eDays");
    const QStringList lines = {
        "",
        headline("eProfitLoss", result.Profit),
        headline("eAsHireDay", result.HirePerDay),
        headline("eTtlRevenue", result.TTLRevenue),
        headline("eTtlExpense", result.TTLExpense),
        detail("eBunkerExpense", result.BunkerExpense),
        detail("ePortCharge", result.PortCharge),
        detail("eCommission", result.AddComm),
        detail("eBrokerage", result.Brokerage),
        detail("eTax", result.FreightTax),
        detail("eDemurrage", result.Demurrage),
        detail("eDispatch", result.Dispatch),
        detail("eHireExpense", result.HireDay),
        detail("eHireComm", result.HireComm),
        detail("CEV", result.CEV),
        detail("ILOHC", result.ILOHC),
        detail("BallastBonus", result.BallastBonus),
        detail("eOtherCharge", result.OpOther),
        Texts::get("eTTLDuration") + "  " + figure(result.TTLDays) + days,
        "  " + Texts::get("eSeaIdleWork") + "  " + figure(result.SeaDays) + " / "
            + figureOrBlank(result.PortIdleDays) + " / " + figureOrBlank(result.PortWorkDays)
            + days,
        Texts::get("eBunkerConsumption"),
        detail("eFODO", result.FOConsumption) + " / " + figureOrBlank(result.DOConsumption)
            + Texts::get("eMT"),
    };
    // The empty first entry puts a line break pair ahead of the first headline, and each later
    // entry is set off by a blank line.
    return lines.join("\n\n");
}

QUrl buildUrl(const EstimateResultObject &result)
{
    // Percent-encoding keeps a label's own characters from being read as part of the URL: an "&"
    // becomes %26 instead of ending the body. fromEncoded then takes the text as already encoded.
    return QUrl::fromEncoded("mailto:?subject=&body=" + QUrl::toPercentEncoding(buildBody(result)));
}

} // namespace brellix::EstiMailSent
