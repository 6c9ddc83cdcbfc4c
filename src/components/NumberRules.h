#pragma once

#include <QString>

#include <optional>

namespace brellix {

/// How a number field writes numbers, and which it holds to be valid.
struct NumberRules
{
    int precision = 1;
    bool allowNegative = false;
    bool required = false;
    std::optional<double> minValue;
    std::optional<double> maxValue;

    /// "1,234.50", or "(1,234.50)" for a negative number that is not allowed. A text that is no
    /// number comes back as it is.
    QString format(const QString &text) const;

    /// What is wrong with the text, in words for the user; empty when nothing is.
    QString validate(const QString &text) const;
};

} // namespace brellix
