#pragma once

#include <QVariant>

/// Testing, cutting and reshaping texts. A blank is U+0020 alone.
namespace brellix::StringUtils {

bool stringsAreEqual(const QString &first, const QString &second, bool caseSensitive = true);
bool contains(const QString &text, const QString &part);
bool beginsWith(const QString &text, const QString &prefix);
bool endsWith(const QString &text, const QString &suffix);
/// An empty text counts as 0, and so is numeric.
bool isNumeric(const QVariant &value);

/// Adds whole pads until the length is reached. An empty text stays empty.
QString lpad(const QString &text, qsizetype length, const QString &pad = "0");
QString rpad(const QString &text, qsizetype length, const QString &pad = "0");

/// These three strip blanks from the start, the end, or both.
QString lTrim(QString text);
QString rTrim(QString text);
QString trimAll(const QString &text);
/// Removes every tab and line end, and every pair of blanks.
QString trimWithin(QString text);

/// Strips leading blanks and puts the first character in upper case.
QString captialize(const QString &text);
/// Every word ends in a blank, the last one too.
QString capitalizeWords(const QString &text);
QString reverse(const QString &text);

/// The characters from `start` up to, not including, `end`.
QString returnBetween(const QString &text, qsizetype start, qsizetype end);
/// What stands between the first start marker and the end marker after it; "" without both.
QString getStringBetween(const QString &text, const QString &startMarker, const QString &endMarker);

QString replaceStr(QString text, const QString &search, const QString &replacement);
/// Replaces every span from a begin marker to the next end marker, both included.
QString replaceVariableSpan(QString text, const QString &beginMarker, const QString &endMarker,
                            const QString &replacement = {});

} // namespace brellix::StringUtils
