/*
 * Reads the text file at each call, so an edited alert shows without a restart, and answers an
 * empty text if it cannot be opened.
 */
#include "adverts/Alerts.h"

#include "amf/Value.h"

namespace brellix::server {

Answer findAlert(const QDir &folder, const QVariant &query)
{
    const QString chinese = "alert-zh_CN.txt";
    const bool isChinese = amf::text(amf::member(query, "locale")) == "zh_CN";
    QFile file(folder.filePath(isChinese && folder.exists(chinese) ? chinese : "alert-en_US.txt"));
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : "";
}

} // namespace brellix::server
