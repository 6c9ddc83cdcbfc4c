/*
 * Tests and edits texts by position and by marker, handing each result back as a new text. The
 * trimming functions also serve the capitalizing ones, and returnBetween does the cutting for
 * getStringBetween. Positions and lengths count UTF-16 units, but reverse works on whole code
 * points.
 */
#include "utils/StringEditing.h"

#include "utils/NumberUtils.h"

#include <algorithm>

namespace brellix::StringUtils {
namespace {

// Rounds the missing length up to whole pads, so the result can be longer than asked: "7" padded
// to 4 with "ab" lacks 3, takes (3 + 1) / 2 = 2 pads and becomes "abab7" in lpad. For a text that
// is long enough the count is 0 or less, and repeated then gives "".
QString padding(const QString &text, qsizetype length, const QString &pad)
{
    // An empty pad would make the division below divide by zero.
    if (text.isEmpty() || pad.isEmpty())
        return {};
    return pad.repeated((length - text.size() + pad.size() - 1) / pad.size());
}

} // namespace

bool stringsAreEqual(const QString &first, const QString &second, bool caseSensitive)
{
    return caseSensitive ? first == second : first.toUpper() == second.toUpper();
}

bool contains(const QString &text, const QString &part)
{
    return text.contains(part);
}

bool beginsWith(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix);
}

bool endsWith(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix);
}

bool isNumeric(const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (value.typeId() == QMetaType::QString)
        return text.isEmpty() || NumberUtils::parse(text);
    bool converts = false;
    return !qIsNaN(value.toDouble(&converts)) && converts;
}

QString lpad(const QString &text, qsizetype length, const QString &pad)
{
    return padding(text, length, pad) + text;
}

QString rpad(const QString &text, qsizetype length, const QString &pad)
{
    return text + padding(text, length, pad);
}

QString lTrim(QString text)
{
    while (text.startsWith(' '))
        text.remove(0, 1);
    return text;
}

QString rTrim(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString trimAll(const QString &text)
{
    return rTrim(lTrim(text));
}

QString trimWithin(QString text)
{
    // Line ends and tabs go first, because removing them can bring two blanks together: "a \n b"
    // ends as "ab". Of three blanks in a row one is left.
    return text.remove('\r').remove('\n').remove('\t').replace("  ", "");
}

QString captialize(const QString &text)
{
    const QString trimmed = lTrim(text);
    return trimmed.left(1).toUpper() + trimmed.mid(1);
}

QString capitalizeWords(const QString &text)
{
    QString words;
    // Two blanks in a row yield an empty word between them, which adds just its blank, so the
    // spacing is kept: "a  b" becomes "A  B ".
    for (const QString &word : text.split(' '))
        words += captialize(word) + ' ';
    return words;
}

QString reverse(const QString &text)
{
    // Reversing UTF-16 units would swap the halves of a surrogate pair and break characters such
    // as emoji.
    std::u32string characters = text.toStdU32String();
    std::ranges::reverse(characters);
    return QString::fromStdU32String(characters);
}

QString returnBetween(const QString &text, qsizetype start, qsizetype end)
{
    return end > start ? text.mid(start, end - start) : QString();
}

QString getStringBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    const qsizetype marker = text.indexOf(startMarker);
    if (marker < 0)
        return {};
    const qsizetype start = marker + startMarker.size();
    // A missing end marker gives -1, which is never greater than `start`, so returnBetween answers
    // with an empty text.
    return returnBetween(text, start, text.indexOf(endMarker, start));
}

QString replaceStr(QString text, const QString &search, const QString &replacement)
{
    return text.replace(search, replacement);
}

QString replaceVariableSpan(QString text, const QString &beginMarker, const QString &endMarker,
                            const QString &replacement)
{
    // An empty begin marker is found at every position. With an empty end marker and no
    // replacement the loop would never move on.
    if (beginMarker.isEmpty())
        return text;
    // The search goes on behind the inserted replacement, so markers inside it are not expanded
    // again. With "<" and ">" and no replacement, "a<b>c<d>" becomes "ac<d>" and then "ac".
    for (qsizetype begin = text.indexOf(beginMarker); begin >= 0;
         begin = text.indexOf(beginMarker, begin + replacement.size())) {
        const qsizetype end = text.indexOf(endMarker, begin + beginMarker.size());
        // A begin marker without an end stays in the text, along with all that follows it.
        if (end < 0)
            break;
        text.replace(begin, end + endMarker.size() - begin, replacement);
    }
    return text;
}

} // namespace brellix::StringUtils
