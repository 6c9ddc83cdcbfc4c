/*
 * Converts single values between text and number for the record copies made by the header's
 * templates, and leaves the spelling of numbers to NumberUtils.
 */
#include "utils/ObjectUtils.h"

#include "utils/NumberUtils.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brellix::ObjectUtils {

void writeField(void *record, const QMetaProperty &field, const QVariant &value)
{
    if (field.typeId() == QMetaType::QString) {
        field.writeOnGadget(record, toText(value));
    } else if (field.typeId() == QMetaType::Double && value.typeId() != QMetaType::Double) {
        // An int takes this way too: 7 becomes "7" and then 7.0. A null becomes "", which parse
        // refuses, so the field is not written.
        if (const auto number = NumberUtils::parse(value.toString()))
            field.writeOnGadget(record, *number);
    } else {
        field.writeOnGadget(record, value);
    }
}

QString toText(const QVariant &value)
{
    return value.typeId() == QMetaType::Double ? NumberUtils::toText(value.toDouble())
                                               : value.toString();
}

void clearMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace brellix::ObjectUtils
