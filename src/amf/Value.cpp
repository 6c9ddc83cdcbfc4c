/*
 * Builds objects and reads values whose type is not known beforehand. The readers test for exact
 * types through as, and answer with null, nothing or "" when none fits. Typed and plain objects
 * read alike through member, collections and arrays through items.
 */
#include "amf/Value.h"

#include <QLocale>

namespace brellix::amf {
namespace {

// No conversion takes place, and the pointer is valid only while the value lives unchanged.
template <typename T>
const T *as(const QVariant &value)
{
    const bool holds = value.metaType() == QMetaType::fromType<T>();
    return holds ? static_cast<const T *>(value.constData()) : nullptr;
}

} // namespace

QVariant toObject(const QString &alias, const Members &members)
{
    if (!alias.isEmpty())
        return TypedObject{alias, members};
    QVariantMap plain;
    // Of a name given twice the last value stays, whereas member finds the first one in a typed
    // object.
    for (const auto &[name, value] : members)
        plain.insert(name, value);
    return plain;
}

bool isObject(const QVariant &value)
{
    return as<QVariantMap>(value) || as<TypedObject>(value);
}

QVariant member(const QVariant &object, const QString &name)
{
    if (const auto *plain = as<QVariantMap>(object))
        return plain->value(name);
    if (const auto *typed = as<TypedObject>(object)) {
        for (const auto &[key, value] : typed->members) {
            if (key == name)
                return value;
        }
    }
    return {};
}

std::optional<QVariantList> items(const QVariant &value)
{
    if (const auto *collection = as<Collection>(value))
        return collection->items;
    if (const auto *array = as<QVariantList>(value))
        return *array;
    return std::nullopt;
}

std::optional<double> number(const QVariant &value)
{
    if (!as<int>(value) && !as<double>(value) && !as<QString>(value))
        return std::nullopt;
    bool isNumber = false;
    const double result = value.toDouble(&isNumber);
    return isNumber ? std::optional(result) : std::nullopt;
}

QString text(const QVariant &value)
{
    if (const auto *string = as<QString>(value))
        return *string;
    // So 5.0 becomes "5" and 0.5 becomes "0.5".
    if (const auto real = number(value))
        return QString::number(*real, 'f', QLocale::FloatingPointShortest);
    return "";
}

} // namespace brellix::amf
