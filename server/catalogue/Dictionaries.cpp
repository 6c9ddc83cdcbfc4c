/*
 * Answers a query by scanning the loaded entries for the type asked for and keeps their order; an
 * unknown type gives an empty collection, not a refusal.
 */
#include "catalogue/Dictionaries.h"

namespace brellix::server {

CsvTable<Dictionaries::Entry> Dictionaries::read(const QString &path)
{
    return readCsv<Entry>(path, "type,name,remark", [](CsvRow &row) {
        return Entry{row.integer("type", 1, INT_MAX), row.text("name"), row.text("remark")};
    });
}

Answer Dictionaries::list(const InParamPAAllDictQry &request) const
{
    amf::Collection dictionary;
    for (const Entry &entry : m_entries) {
        if (entry.type != request.DictTypeID)
            continue;
        // An entry has no id of its own, so its name serves as both dictID and dictName.
        dictionary.items.append(QVariantMap{{"dictTypeID", entry.type},
                                            {"dictID", entry.name},
                                            {"dictName", entry.name},
                                            {"remark", entry.remark}});
    }
    return dictionary;
}

} // namespace brellix::server
