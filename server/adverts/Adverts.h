#pragma once

#include "storage/Database.h"

#include <QDir>

#include <atomic>

namespace brellix::server {

/// The adverts of the optional file adverts.csv, which is read at every call so that it can be
/// changed while the service runs. Each operation takes the application's parameter object.
class Adverts
{
public:
    Adverts(Database &database, const QDir &folder);

    /// Takes in turn the adverts for the language and port, or else those for any port.
    Answer pick(const QVariant &query);
    Answer noteShowing(const QVariant &showing);
    /// The adverts shown to an account since a given time, the last shown first.
    Answer listShown(const QVariant &query);

private:
    Database &m_database;
    const QString m_file;
    std::atomic<size_t> m_turn = 0;
};

} // namespace brellix::server
