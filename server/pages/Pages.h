#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace brellix::server {

/// The HTML of the web page at this path. Every page is in English and Chinese; the Chinese comes
/// first for a `language` such as "zh_CN" or "zh-CN,zh;q=0.9".
std::optional<QString> findPage(std::string_view path, std::string_view language);

} // namespace brellix::server
