/*
 * Converts single record fields to wire values and back, so that an unset text or date travels as
 * null, and a number and a text that spells one can stand in for each other.
 */
#include "amf/RecordValue.h"

#include <cmath>

namespace brellix::amf::detail {

QVariant fieldToValue(const QVariant &field)
{
    if (field.metaType() == QMetaType::fromType<Text>()) {
        const auto text = field.value<Text>();
        return text ? QVariant(*text) : QVariant();
    }
    if (field.typeId() == QMetaType::QDateTime && !field.toDateTime().isValid())
        return {};
    return field;
}

std::optional<QVariant> valueToField(const QVariant &value, QMetaType fieldType)
{
    const auto real = number(value);
    if (fieldType == QMetaType::fromType<Text>() && (real || value.typeId() == QMetaType::QString))
        return QVariant::fromValue(Text(text(value)));
    if (fieldType.id() == QMetaType::Double && real)
        return *real;
    // The range test also refuses NaN and infinity; a fraction is cut off, so 2.9 becomes 2.
    if (fieldType.id() == QMetaType::Int && real && std::abs(*real) <= INT_MAX)
        return static_cast<int>(*real);
    if (fieldType == value.metaType())
        return value;
    return std::nullopt;
}

} // namespace brellix::amf::detail
