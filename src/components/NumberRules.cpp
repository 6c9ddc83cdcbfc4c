/*
 * Groups and signs a number for display, and checks a text rule by rule, reporting the first one
 * it breaks.
 */
#include "components/NumberRules.h"

#include "platform/Texts.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"

#include <QStringList>

namespace brellix {

QString NumberRules::format(const QString &text) const
{
    const auto value = NumberUtils::parse(text);
    if (!value)
        return text;
    // The sign is left off here so that only digits are grouped.
    QStringList parts = NumberUtils::toFixed(std::abs(*value), precision).split('.');
    parts.first() = StringUtils::formatCurrencyCommas(parts.first());
    const QString digits = parts.join('.');
    // The rounded value decides the sign: -0.04 at precision 1 is "0.0", without sign or brackets,
    // while -1234.5 becomes "(1,234.5)" unless negatives are allowed.
    if (NumberUtils::round(*value, precision) >= 0)
        return digits;
    return allowNegative ? QString('-' + digits) : QString('(' + digits + ')');
}

QString NumberRules::validate(const QString &text) const
{
    if (text.isEmpty())
        return required ? Texts::get("numberRequired") : QString();
    const auto value = NumberUtils::parse(text);
    if (!value)
        return Texts::get("numberInvalid");
    // Counts the typed decimals: "12.345" has 3, too many for precision 2.
    if (text.section('.', 1).size() > precision)
        return Texts::get("numberTooPrecise");
    if (*value < 0 && !allowNegative)
        return Texts::get("numberNegative");
    if (minValue && *value < *minValue)
        return Texts::get("numberTooSmall").arg(NumberUtils::toText(*minValue));
    if (maxValue && *value > *maxValue)
        return Texts::get("numberTooLarge").arg(NumberUtils::toText(*maxValue));
    return {};
}

} // namespace brellix
