#pragma once

#include <QString>

/// Plain text made into markup. What the text holds is escaped, so it never becomes markup itself.
namespace brellix::StringUtils {

/// Escapes both kinds of quote, "<", ">" and "&".
QString encodeQuotedXMLString(const QString &text);

/// Makes each line, ended by CR, a rich-text paragraph. A text that begins with such a paragraph is
/// taken for an earlier result and comes back as it is, unescaped.
QString dealCRLF(const QString &text);

/// Makes each "http://" address a link that shows the address without its scheme.
QString formatLinksAsHTML(const QString &text, bool underline, const QString &target = "_blank");

/// Makes each word that is a web, FTP or mail address an underlined link in that colour.
QString hiliteURLs(const QString &text, const QString &colour = "#CC0000");

} // namespace brellix::StringUtils
