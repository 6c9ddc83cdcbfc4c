/*
 * Converts three of the row's numbers to and from text; a setter replaces only its own number and
 * leaves Revenue and AddComm as they are.
 */
#include "estimate/CargoObject.h"

#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"

namespace brellix {

using StringUtils::numToStr;
using StringUtils::strToNum;

QString CargoObject::QuantityStr() const
{
    return numToStr(Quantity);
}

void CargoObject::setQuantityStr(const QString &text)
{
    Quantity = strToNum(text);
}

QString CargoObject::FreightStr() const
{
    return numToStr(Freight);
}

void CargoObject::setFreightStr(const QString &text)
{
    Freight = strToNum(text);
}

QString CargoObject::AddCommRateStr() const
{
    return numToStr(NumberUtils::toPercent(AddCommRate));
}

void CargoObject::setAddCommRateStr(const QString &text)
{
    // The text is in percent but the field is a fraction: "2.5" is stored as 0.025.
    AddCommRate = NumberUtils::fromPercent(strToNum(text));
}

} // namespace brellix
