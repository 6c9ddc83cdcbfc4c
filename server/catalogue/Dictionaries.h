#pragma once

#include "dto/business/CatalogueRecords.h"
#include "gateway/Answer.h"
#include "tables/CsvTable.h"

namespace brellix::server {

/// The lists that the application's pickers offer: the tasks of a port and the units of a cargo.
class Dictionaries
{
public:
    struct Entry
    {
        int type = 0;
        QString name;
        QString remark;
    };

    static CsvTable<Entry> read(const QString &path);
    explicit Dictionaries(QList<Entry> entries) : m_entries(std::move(entries)) {}

    Answer list(const InParamPAAllDictQry &request) const;

private:
    const QList<Entry> m_entries;
};

} // namespace brellix::server
