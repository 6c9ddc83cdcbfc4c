#pragma once

#include "estimate/EstiInputData.h"

namespace brellix {

/// The result of the voyage, computed unrounded and rounded once at the end. The entered costs and
/// the hire commission are left in the input's cost tree; nothing else of the input changes.
EstimateResultObject calculateResult(EstiInputData &input);

/// Copies the hire and the six amounts of the voyage into its cost tree.
void writeEnteredCosts(EstiInputData &input);

/// Rounds the computed figures to two decimals and the port charge to one. Entered amounts keep all
/// of theirs.
void setFixedDecimal(EstimateResultObject &result);

/// A cargo row counts once anything but its uid differs from a new one.
bool isValidCargoRow(const CargoObject &row);
/// A port row counts once it has a port.
bool isValidPortRow(const PortObject &row);

} // namespace brellix
