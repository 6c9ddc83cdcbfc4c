#pragma once

#include <QUuid>

namespace brellix {

/// The identity of a new cargo or port row: upper-case hexadecimal digits in groups of 8-4-4-4-12.
inline QString newRowId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace brellix
