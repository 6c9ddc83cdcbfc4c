#pragma once

#include "gateway/Answer.h"

#include <QDir>

namespace brellix::server {

/// The text of the folder's optional file alert-en_US.txt or alert-zh_CN.txt, by the language of
/// the user alert query. Without a Chinese file everybody gets the English one.
Answer findAlert(const QDir &folder, const QVariant &query);

} // namespace brellix::server
