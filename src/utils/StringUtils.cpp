/*
 * Converts between numbers and their display texts, treating 0 and NaN as nothing to show.
 * getFormattedNum makes the display form by rounding with toFixed and grouping with
 * formatCurrencyCommas, and its two variants build on it. Grouped text is for display only, since
 * strToNum does not read it back.
 */
#include "utils/StringUtils.h"

#include "utils/NumberUtils.h"

#include <algorithm>
#include <cmath>

namespace brellix::StringUtils {
namespace {

bool isWhiteSpace(QChar character)
{
    return QStringView(u" \t\r\n").contains(character);
}

bool isNothing(double number)
{
    return number == 0 || std::isnan(number);
}

} // namespace

bool isEmpty(const QString &text)
{
    return text.isEmpty();
}

bool isNotEmpty(const QString &text)
{
    return !text.isEmpty();
}

QString trim(const QString &text)
{
    // The view is narrowed from both ends without copying, and the text is copied once at the end.
    QStringView rest = text;
    while (!rest.isEmpty() && isWhiteSpace(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isWhiteSpace(rest.back()))
        rest.chop(1);
    return rest.toString();
}

double strToNum(const QString &text)
{
    return NumberUtils::parse(text).value_or(0);
}

QString numToStr(double number, bool showZero)
{
    if (isNothing(number))
        return showZero ? "0" : "";
    return NumberUtils::toText(number);
}

QString getFormattedNum(double number, int precision)
{
    // The number is tested before rounding, so 0.4 at precision 0 still shows as "0" and not as
    // "".
    if (isNothing(number))
        return {};
    QString text = NumberUtils::toFixed(number, precision);
    const auto isDigit = [](QChar character) { return character.isDigit(); };
    // Only the first run of digits is grouped, which leaves the sign and the decimals alone: in
    // "-1234.50" it is "1234" at position 1, giving "-1,234.50". "Infinity" has no digits and
    // stays unchanged.
    const auto first = std::find_if(text.cbegin(), text.cend(), isDigit);
    const QString whole =
        QStringView(first, std::find_if_not(first, text.cend(), isDigit)).toString();
    return text.replace(first - text.cbegin(), whole.size(), formatCurrencyCommas(whole));
}

QString getFormattedNum1(double number, int precision)
{
    return isNothing(number) ? "0" : getFormattedNum(number, precision);
}

QString getFormattedStr(const QString &text, int precision)
{
    return getFormattedNum(strToNum(text), precision);
}

QString formatCurrencyCommas(QString digits)
{
    // Going from right to left keeps the remaining positions valid: "1234567" gets its commas at 4
    // and then at 1. Stopping above 0 keeps "123" from starting with one.
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3)
        digits.insert(position, ',');
    return digits;
}

QString encodeSingleQuotedString(QString text)
{
    return text.replace('\'', "''");
}

} // namespace brellix::StringUtils
