#include "localdb/SQLService.h"

#include <QDir>
#include <QSaveFile>

namespace brellix {
namespace {

constexpr char DATABASE[] = "data/distancem.db";

/// The copy takes its name only once it is whole.
bool copyAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile copy(to);
    if (!source.open(QFile::ReadOnly) || !QDir().mkpath(QFileInfo(to).path())
        || !copy.open(QFile::WriteOnly))
        return false;
    return copy.write(source.readAll()) == source.size() && copy.commit();
}

/// The path of the working copy; empty when none can be made, so that the next run tries again.
QString workingCopy()
{
    const QString path = Platform::storagePath(DATABASE);
    if (QFile::exists(path) || copyAtomically(Platform::applicationPath(DATABASE), path))
        return path;
    return {};
}

} // namespace

SQLService::SQLService(singletonEnforcer) : m_runner(workingCopy()) {}

} // namespace brellix
