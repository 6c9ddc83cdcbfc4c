/*
 * Builds labels by turning values into texts first and joining them afterwards. The rule for
 * joining sits in getCombineStrLabel alone; the number forms hand it "" for 0 and NaN, so such a
 * number drops out together with its separator.
 */
#include "utils/StringLabels.h"

#include "utils/NumberUtils.h"
#include "utils/ObjectUtils.h"
#include "utils/StringUtils.h"

namespace brellix::StringUtils {

QString getRegionPortLabel(const QString &port, const QString &region)
{
    return region.isEmpty() ? port : region;
}

QString getCombineStrLabel(const QString &first, const QString &second, const QString &separator)
{
    // Two empty texts leave here as well, so a separator never stands alone.
    if (first.isEmpty() || first == second)
        return second;
    return second.isEmpty() ? first : first + separator + second;
}

QString getCombineNumLabel(double first, double second, const QString &separator)
{
    return getCombineStrLabel(numToStr(first), numToStr(second), separator);
}

QString getFormattedNumLabel(double first, double second, const QString &separator, int precision)
{
    // Repetition is judged on the formatted texts: 1.2 and 1.4 at precision 0 both read "1" and
    // are shown once.
    return getCombineStrLabel(getFormattedNum(first, precision), getFormattedNum(second, precision),
                              separator);
}

QString getFormattedStrLabel(const QString &first, const QString &second, const QString &separator,
                             int precision)
{
    return getFormattedNumLabel(strToNum(first), strToNum(second), separator, precision);
}

QString objToString(const QVariant &value)
{
    return ObjectUtils::toText(value);
}

QString formatFileSize(double bytes)
{
    double size = bytes;
    QString text;
    for (const char *unit : {" KB", " MB", " GB"}) {
        // Each step rounds the result of the step before: 1,234,567 bytes become 1235 KB and then
        // 1 MB. Exactly 1000 stays in its unit, and GB takes whatever is larger.
        size = NumberUtils::round(size / 1000, 0);
        text = NumberUtils::toText(size) + unit;
        if (size <= 1000)
            break;
    }
    return text;
}

QString formatPhoneNumber(const QString &text)
{
    if (text.size() != 10)
        return text;
    return "1(" + text.first(3) + ')' + text.sliced(3, 3) + '-' + text.last(4);
}

} // namespace brellix::StringUtils
