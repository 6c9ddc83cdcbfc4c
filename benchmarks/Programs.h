#pragma once

#include "Figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <cmath>

namespace brellix::bench {

inline QString besideProgram(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

/// Runs make-<product> on the sources that the build has listed in <product>-sources.txt. Not a
/// number when it fails.
inline double secondsToMake(const QString &product, const QString &output)
{
    QFile sources(besideProgram(product + "-sources.txt"));
    sources.open(QFile::ReadOnly);
    const QStringList arguments = QString(sources.readAll()).split('\n') << output;
    int status = 0;
    const double time = millisecondsOf(
        [&] { status = QProcess::execute(besideProgram("make-" + product), arguments); });
    return status == 0 ? time / 1000 : NAN;
}

} // namespace brellix::bench
