/*
 * Rounds, prints and parses doubles. Both round and toFixed take their digits from printRounded,
 * so a number that is calculated with and the same number on display agree. The rounding works on
 * magnitudes and the sign is put back afterwards, which keeps ties symmetrical around zero and
 * lets a result of zero drop its sign.
 */
#include "utils/NumberUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brellix::NumberUtils {
namespace {

// Numbers between these two are written without an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double PLAIN_LIMIT = 1e21;
constexpr int MAX_DECIMALS = 20;

template <typename... Format>
std::string print(double value, Format... format)
{
    // The longest texts are fixed ones below PLAIN_LIMIT: 21 digits, the point and at most 21
    // decimals make 43 characters, so 64 hold them.
    std::array<char, 64> buffer;
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

double read(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// A binary number lies exactly between two decimals when it is an odd multiple of 2^-(decimals+1).
bool isTie(double magnitude, int decimals)
{
    // Example: 0.125 at 2 decimals is scaled by 2^3 to 1, which is odd, so it is a tie. 1.005
    // becomes about 8.04 and is none.
    return std::fmod(std::ldexp(magnitude, decimals + 1), 2) == 1;
}

std::string printRounded(double magnitude, int decimals)
{
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    // Without decimals a tie can carry, as 9.5 does to 10, so the digit trick below would not do.
    // std::round already takes ties away from zero.
    if (decimals == 0)
        return print(std::round(magnitude), std::chars_format::fixed, 0);
    if (!isTie(magnitude, decimals))
        return print(magnitude, std::chars_format::fixed, decimals);

    // The library would round a tie to even. A tie ends in 25 or 75, so going up never carries.
    std::string digits = print(magnitude, std::chars_format::fixed, decimals + 1);
    // The extra decimal spells the tie exactly and is a 5: "0.125" loses it and its last digit
    // goes up, giving "0.13".
    digits.pop_back();
    ++digits.back();
    return digits;
}

double withoutNoise(double value)
{
    // Fifteen significant digits cut off the error behind them: 0.07 * 100 prints as "7", and
    // reading that gives exactly 7.
    return read(print(value, std::chars_format::general, std::numeric_limits<double>::digits10));
}

} // namespace

double round(double value, int decimals)
{
    if (std::isnan(value))
        return 0;
    // Doubles this large have no fraction left to round. Infinities leave here too.
    if (std::abs(value) >= PLAIN_LIMIT)
        return value;
    const double magnitude = read(printRounded(std::abs(value), decimals));
    return magnitude == 0 ? 0 : std::copysign(magnitude, value);
}

double up(double value)
{
    return std::isnan(value) ? 0 : std::ceil(value);
}

QString toFixed(double value, int decimals)
{
    if (std::abs(value) >= PLAIN_LIMIT)
        return toText(value);
    const std::string digits = printRounded(std::isnan(value) ? 0 : std::abs(value), decimals);
    // The sign depends on the rounded digits: -0.004 at 2 decimals becomes "0.00" and gets no
    // minus.
    return QString::fromStdString(value < 0 && read(digits) != 0 ? '-' + digits : digits);
}

QString toText(double value)
{
    // Catches -0 as well. Zero lies below SMALLEST_PLAIN and would otherwise be written with an
    // exponent.
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (std::abs(value) >= SMALLEST_PLAIN && std::abs(value) < PLAIN_LIMIT)
        return QString::fromStdString(print(value, std::chars_format::fixed));
    // The library writes at least two exponent digits, so "1e-07" is cut to "1e-7", while "1e-10"
    // has no such zero and stays.
    return QString::fromStdString(print(value, std::chars_format::scientific)).replace("e-0", "e-");
}

std::optional<double> parse(QStringView text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Qt reads "inf" and "nan" as numbers, so a successful conversion alone is not enough.
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double toPercent(double fraction)
{
    return withoutNoise(fraction * 100);
}

double fromPercent(double percent)
{
    return withoutNoise(percent / 100);
}

} // namespace brellix::NumberUtils
