#pragma once

#include "amf/Value.h"
#include "utils/Record.h"

#include <QDateTime>

#include <limits>

namespace brellix::amf {

// A field of a record that travels is a Text, a QDateTime, a double or an int. Until it is set it
// is null, null, NaN and 0 in turn.
using Text = std::optional<QString>;
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

namespace detail {

QVariant fieldToValue(const QVariant &field);
/// Nothing when the value cannot be of the field's type.
std::optional<QVariant> valueToField(const QVariant &value, QMetaType fieldType);

} // namespace detail

/// The name of a record type without its namespace.
template <Record T>
QString recordName()
{
    return QString::fromLatin1(T::staticMetaObject.className()).section("::", -1);
}

/// The record as it travels: every field, set or not.
template <Record T>
TypedObject toValue(const T &record, const QString &aliasPrefix)
{
    TypedObject object{.alias = aliasPrefix + recordName<T>()};
    for (const QMetaProperty &field : fieldsOf<T>())
        object.members.append({field.name(), detail::fieldToValue(field.readOnGadget(&record))});
    return object;
}

/// Reads a record by member name; a member that is missing or null leaves its field unset.
/// Nothing when the value is no object or a member has the wrong type.
template <Record T>
std::optional<T> fromValue(const QVariant &object)
{
    if (!isObject(object))
        return std::nullopt;
    T record;
    for (const QMetaProperty &field : fieldsOf<T>()) {
        const QVariant value = member(object, field.name());
        if (!value.isValid())
            continue;
        const auto converted = detail::valueToField(value, field.metaType());
        if (!converted)
            return std::nullopt;
        field.writeOnGadget(&record, *converted);
    }
    return record;
}

} // namespace brellix::amf
