#pragma once

#include <QString>

#include <optional>

namespace brellix::NumberUtils {

/// Rounds to 0 to 20 decimals, judged on the exact binary value (1.005 lies below the half), a tie
/// going away from zero. NaN gives 0, and the result is never -0.
double round(double value, int decimals);

/// The next whole number upwards; 0 for NaN.
double up(double value);

/// The rounded value with exactly that many decimals and no grouping: "1234.50", never "-0.00".
QString toFixed(double value, int decimals);

/// The shortest decimal text that reads back as the same value: "0", "12.5", "1e-7", "NaN".
QString toText(double value);

/// The finite number that a decimal text spells, white space around it ignored.
std::optional<double> parse(QStringView text);

/// A rate is held as a fraction and typed as percent. These two convert without binary noise, so
/// that 7 comes back as 7 and not as 7.000000000000001.
double toPercent(double fraction);
double fromPercent(double percent);

} // namespace brellix::NumberUtils
