#pragma once

#include "monkey/Dice.h"

#include <QVariant>

namespace brellix::test {

/// The value with one of its parts, or the whole, replaced by something of another type. A JSON
/// text counts as what it spells, and may be cut short too. `path` is told which part it was.
QVariant spoil(const QVariant &value, Dice &dice, QString &path);

} // namespace brellix::test
