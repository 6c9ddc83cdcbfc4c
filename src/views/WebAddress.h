#pragma once

#include <QUrl>

#include <optional>

namespace brellix {

/// The URL, when the text is an http or https address. Any other scheme could make an address from
/// outside read a local file or start a program.
std::optional<QUrl> webAddress(const QString &text);

/// Opens the page in the system browser, unless the text is no web address. Where no browser
/// opens it, a message says so and gives the address.
void openWebPage(const QString &address);

/// Hands a mailto URL to the system's mail program, or says that there is none.
void openMail(const QUrl &mail);

} // namespace brellix
