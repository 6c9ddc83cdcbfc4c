/*
 * Reads a comma-separated file line by line, checks its header and hands each row to a visitor.
 * The visitor reads fields through CsvRow, which notes bad values; the first noted reason ends the
 * reading and is returned with path and line number. An empty result means success.
 */
#include "tables/CsvTable.h"

#include <QFile>
#include <QTextStream>

namespace brellix::server {
namespace {

// Quotes have no special meaning, so a field cannot hold a comma. Empty fields count: "a,,b" gives
// three.
QStringList splitFields(const QString &line)
{
    QStringList fields = line.split(',');
    for (QString &field : fields)
        field = field.trimmed();
    return fields;
}

QString visitRow(const QStringList &columns, const QStringList &fields,
                 const std::function<void(CsvRow &)> &visit)
{
    if (fields.size() != columns.size())
        return QString("expected %1 fields, found %2").arg(columns.size()).arg(fields.size());
    CsvRow row(columns, fields);
    visit(row);
    return row.rejection();
}

} // namespace

CsvRow::CsvRow(QStringList columns, QStringList fields)
    : m_columns(std::move(columns)), m_fields(std::move(fields))
{}

// An unknown column rejects the row and gives an empty text.
QString CsvRow::text(const QString &column)
{
    const qsizetype index = m_columns.indexOf(column);
    if (index < 0)
        reject("there is no column " + column);
    return m_fields.value(index);
}

int CsvRow::integer(const QString &column, int lowest, int highest)
{
    bool parsed = false;
    const int value = text(column).toInt(&parsed);
    // After a rejection the visitor goes on with the lowest value, so it must not take a returned
    // number as proof of a good row.
    if (parsed && value >= lowest && value <= highest)
        return value;
    reject(QString("%1 must be a whole number from %2 to %3").arg(column).arg(lowest).arg(highest));
    return lowest;
}

double CsvRow::number(const QString &column, double lowest, double highest)
{
    bool parsed = false;
    const double value = text(column).toDouble(&parsed);
    // A NaN fails both comparisons and is rejected too.
    if (parsed && value >= lowest && value <= highest)
        return value;
    reject(QString("%1 must be a number from %2 to %3").arg(column).arg(lowest).arg(highest));
    return lowest;
}

void CsvRow::reject(const QString &reason)
{
    // The first reason wins: for an unknown column, text() has already given the cause before the
    // number fails to parse.
    if (m_rejection.isEmpty())
        m_rejection = reason;
}

QString visitCsv(const QString &path, const QString &header,
                 const std::function<void(CsvRow &)> &visit)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return path + ": " + file.errorString();

    const QStringList columns = splitFields(header);
    const QString noHeader = "expected the header " + header;
    bool headerSeen = false;
    QTextStream stream(&file);
    for (int number = 1; !stream.atEnd(); ++number) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = splitFields(line);
        QString reason;
        if (headerSeen)
            reason = visitRow(columns, fields, visit);
        else if (fields != columns)
            reason = noHeader;
        // Earlier rows have already been visited, so a caller that wants all or nothing must
        // discard them.
        if (!reason.isEmpty())
            return QString("%1:%2: %3").arg(path, QString::number(number), reason);
        headerSeen = true;
    }
    return headerSeen ? QString() : path + ": " + noHeader;
}

} // namespace brellix::server
