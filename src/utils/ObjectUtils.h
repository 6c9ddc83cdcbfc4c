#pragma once

#include "utils/Record.h"

#include <QVariantMap>

/// Copies fields by name. A record is either plain (a QVariantMap) or typed (see Record.h). With
/// `upperCase`, the name in the target is the source's name in upper case.
namespace brellix::ObjectUtils {

/// Writes a value into a field of a typed record, turning a number into a text or a text into a
/// number as the field needs. A value that is no number leaves a number field as it is.
void writeField(void *record, const QMetaProperty &field, const QVariant &value);

/// The same value as a text: a number in its shortest form, "" for null.
QString toText(const QVariant &value);

inline const QVariantMap &toPlain(const QVariantMap &record)
{
    return record;
}

template <Record T>
QVariantMap toPlain(const T &record)
{
    QVariantMap plain;
    for (const QMetaProperty &field : fieldsOf<T>())
        plain.insert(field.name(), field.readOnGadget(&record));
    return plain;
}

/// Copies every field of the source, adding those that the target lacks.
void apply(QVariantMap &target, const auto &source, bool upperCase = false)
{
    const QVariantMap fields = toPlain(source);
    for (const auto &[name, value] : fields.asKeyValueRange())
        target.insert(upperCase ? name.toUpper() : name, value);
}

/// Copies the fields that the target has already.
void applyClass(QVariantMap &target, const auto &source, bool upperCase = false)
{
    QVariantMap fields;
    ObjectUtils::apply(fields, source, upperCase);
    for (auto [name, value] : target.asKeyValueRange())
        value = fields.value(name, value);
}

/// Copies the fields that the target's type declares. Those that are only another form of a stored
/// field (STORED false) go first, so that the stored field wins where the two disagree.
template <Record T>
void applyClass(T &target, const auto &source, bool upperCase = false)
{
    QVariantMap fields;
    ObjectUtils::apply(fields, source, upperCase);
    for (const bool stored : {false, true}) {
        for (const QMetaProperty &field : fieldsOf<T>()) {
            if (field.isStored() == stored && fields.contains(field.name()))
                writeField(&target, field, fields.value(field.name()));
        }
    }
}

/// Fills every field of the target from the source; one that the source lacks becomes null.
void applyTo(auto &target, const auto &source, bool upperCase = false)
{
    QVariantMap fields = toPlain(target);
    for (QVariant &value : fields)
        value.clear();
    ObjectUtils::apply(fields, source, upperCase);
    applyClass(target, fields);
}

/// Records are values, so a copy shares nothing with its original.
template <typename T>
T clone(const T &record)
{
    return record;
}

/// Hands freed memory back to the system, where the allocator offers that.
void clearMemory();

} // namespace brellix::ObjectUtils
