/*
 * Turns plain text into rich-text markup and wraps the addresses it finds in links. The raw text
 * is searched first and its pieces are escaped afterwards, once each: escaping earlier would alter
 * the addresses, and escaping twice would show the entities themselves.
 */
#include "utils/StringMarkup.h"

#include <QRegularExpression>
#include <QStringList>

namespace brellix::StringUtils {
namespace {

constexpr char PARAGRAPH[] =
    R"(<p align="left" style="line-height:2;)"
    R"(-qt-line-height-type:line-distance;font:14px Verdana;color:#000000">)";

// `markup` is inserted as it stands, so the caller must have escaped it. The address and the
// target are escaped here.
QString link(const QString &address, const QString &target, const QString &markup)
{
    const QString opensIn = target.isEmpty()
                                ? QString()
                                : QString(R"( target="%1")").arg(encodeQuotedXMLString(target));
    // The three values go in with one call, which replaces all places in a single pass. With
    // chained calls, a "%2" inside an address would be taken for a placeholder.
    return QString(R"(<a href="%1"%2>%3</a>)").arg(encodeQuotedXMLString(address), opensIn, markup);
}

QString hiliteWord(const QString &word, const QString &colour)
{
    static const QRegularExpression scheme("(?i)^(https?|ftp)://.");
    const QString plain = encodeQuotedXMLString(word);
    const QString coloured =
        QString(R"(<font color="%1"><u>%2</u></font>)").arg(encodeQuotedXMLString(colour), plain);

    if (word.contains(scheme))
        return link(word, "_blank", coloured);
    if (word.startsWith("www.", Qt::CaseInsensitive))
        return link("http://" + word, "_blank", coloured);
    // The first "@" needs something on both sides: "@home" and "me@" remain plain text.
    if (const qsizetype at = word.indexOf('@'); at > 0 && at < word.size() - 1)
        return link("mailto:" + word, {}, coloured);
    return plain;
}

} // namespace

QString encodeQuotedXMLString(const QString &text)
{
    // toHtmlEscaped leaves the single quote alone. Replacing it beforehand would get the "&" of
    // its entity escaped again.
    return text.toHtmlEscaped().replace('\'', "&apos;");
}

QString dealCRLF(const QString &text)
{
    if (text.isEmpty() || text.startsWith(PARAGRAPH))
        return text;
    QString markup;
    for (const QString &line : text.split('\r'))
        markup += PARAGRAPH + encodeQuotedXMLString(line) + "</p>";
    return markup;
}

QString formatLinksAsHTML(const QString &text, bool underline, const QString &target)
{
    static const QRegularExpression address(R"((?i)http://([^\s<>"]+))");
    QString markup;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : address.globalMatch(text)) {
        const QString shown = encodeQuotedXMLString(match.captured(1));
        markup += encodeQuotedXMLString(text.sliced(done, match.capturedStart() - done));
        markup += link(match.captured(), target, underline ? "<u>" + shown + "</u>" : shown);
        done = match.capturedEnd();
    }
    return markup + encodeQuotedXMLString(text.sliced(done));
}

QString hiliteURLs(const QString &text, const QString &colour)
{
    QStringList words = text.split(' ');
    for (QString &word : words)
        word = hiliteWord(word, colour);
    return words.join(' ');
}

} // namespace brellix::StringUtils
