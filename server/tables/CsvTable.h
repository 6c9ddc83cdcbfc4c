#pragma once

#include <QStringList>

#include <functional>

namespace brellix::server {

/// One line of a table, read by column name. A field that is not what was asked for rejects the
/// row, so a record can be built in one expression with no checks between its fields.
class CsvRow
{
public:
    CsvRow(QStringList columns, QStringList fields);

    QString text(const QString &column);
    /// The limits are part of the range.
    int integer(const QString &column, int lowest, int highest);
    double number(const QString &column, double lowest, double highest);

    /// Makes the whole table fail at this line. The first reason given is the one reported.
    void reject(const QString &reason);
    const QString &rejection() const { return m_rejection; }

private:
    QStringList m_columns;
    QStringList m_fields;
    QString m_rejection;
};

/// All the records of a file, or none of them and the reason why.
template <typename Record>
struct CsvTable
{
    QList<Record> rows;
    /// "FILE:LINE: reason", or empty if the file was read.
    QString error;
};

/// Visits the rows of a UTF-8 file up to the first that is rejected, and returns the error, if any.
/// The file must begin with the given header, such as "id,name". Empty lines, lines that begin with
/// "#" and blanks around a field are skipped. There is no quoting, so no field holds a comma.
[[nodiscard]] QString visitCsv(const QString &path, const QString &header,
                               const std::function<void(CsvRow &)> &visit);

/// Reads a file as visitCsv does, making a record of each row.
template <typename Record>
CsvTable<Record> readCsv(const QString &path, const QString &header,
                         const std::function<Record(CsvRow &)> &toRecord)
{
    QList<Record> rows;
    const QString error = visitCsv(path, header, [&](CsvRow &row) { rows.append(toRecord(row)); });
    if (!error.isEmpty())
        return {.error = error};
    return {.rows = rows};
}

} // namespace brellix::server
