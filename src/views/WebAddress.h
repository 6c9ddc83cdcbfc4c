#pragma once

#include <QUrl>

#include <optional>

namespace brellix {

/// The URL, when the text is an http or https address. Any other scheme could make an address from
/// outside read a local file or start a program.
std::optional<QUrl> webAddress(const QString &text);

/// Opens the page in the system browser, unless the text is no web address.
void openWebPage(const QString &address);

} // namespace brellix
