#pragma once

#include <QString>

/// Texts and the numbers they spell. The separators are "," and "." in every language.
namespace brellix::StringUtils {

/// A text of blanks is not empty.
bool isEmpty(const QString &text);
bool isNotEmpty(const QString &text);

/// Strips blanks, tabs and line ends, but no other white space.
QString trim(const QString &text);

/// 0 for a text that is no number, such as "", "1,234" or "12 t".
double strToNum(const QString &text);

/// The shortest text that reads back as the number. 0 and NaN give "", or "0" with `showZero`.
QString numToStr(double number, bool showZero = false);

/// The display form, "-1,234.50"; "" for 0 and NaN.
QString getFormattedNum(double number, int precision = 0);
/// The display form; a plain "0" for 0 and NaN.
QString getFormattedNum1(double number, int precision = 0);
/// The display form of the number that the text spells; "" for 0.
QString getFormattedStr(const QString &text, int precision = 0);

/// Puts "," between every three characters, counted from the right.
QString formatCurrencyCommas(QString digits);

/// Doubles every single quote.
QString encodeSingleQuotedString(QString text);

} // namespace brellix::StringUtils
