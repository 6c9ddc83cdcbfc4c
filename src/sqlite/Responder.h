#pragma once

#include "utils/Record.h"

#include <QSqlError>

#include <functional>

namespace brellix {

/// The rows of a statement, each keyed by the names under which the table declares its columns.
/// A hash would take five times the memory for so few keys.
using SQLRows = QList<QVariantMap>;

/// The callbacks of one SQL statement. One of them runs, on the UI thread and after the submitting
/// call has returned; neither runs once the owner is gone, and without an owner they always may
/// (CallbackOwner). Either may be left out.
struct Responder
{
    QObject *owner = nullptr;
    std::function<void(const SQLRows &)> result;
    std::function<void(const QSqlError &)> error;
};

/// The rows as records of a type, each column in the field of the same name.
template <Record T>
QList<T> rowsAs(const SQLRows &rows)
{
    QList<T> records(rows.size());
    for (const QMetaProperty &field : fieldsOf<T>()) {
        const QString column = field.name();
        for (qsizetype i = 0; i < rows.size(); ++i)
            field.writeOnGadget(&records[i], rows[i].value(column));
    }
    return records;
}

} // namespace brellix
