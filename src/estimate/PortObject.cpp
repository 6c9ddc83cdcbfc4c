/*
 * Converts four numeric fields of a port row to and from text, and sets its task. The numbers are
 * the only state: each text is made on reading and parsed on writing, so no second copy can fall
 * out of step.
 */
#include "estimate/PortObject.h"

#include "utils/StringUtils.h"

namespace brellix {

using StringUtils::numToStr;
using StringUtils::strToNum;

void PortObject::setTask(const QString &type, const QString &name)
{
    // Code and name fall back separately: a type of "Discharging" with an empty name keeps its
    // code and gets the name "Loading".
    TaskType = type.isEmpty() ? TASK_LOADING : type;
    TaskTypeName = name.isEmpty() ? TASK_LOADING : name;
}

bool PortObject::isViaPoint() const
{
    // The case counts, and a row without a picked port is no via point.
    return PortID.startsWith("RP");
}

QString PortObject::SpeedStr() const
{
    return numToStr(Speed);
}

void PortObject::setSpeedStr(const QString &text)
{
    Speed = strToNum(text);
}

QString PortObject::PortIdleDaysStr() const
{
    return numToStr(PortIdleDays);
}

void PortObject::setPortIdleDaysStr(const QString &text)
{
    PortIdleDays = strToNum(text);
}

QString PortObject::PortWorkDaysStr() const
{
    return numToStr(PortWorkDays);
}

void PortObject::setPortWorkDaysStr(const QString &text)
{
    PortWorkDays = strToNum(text);
}

QString PortObject::PortChargeStr() const
{
    return numToStr(PortCharge);
}

void PortObject::setPortChargeStr(const QString &text)
{
    PortCharge = strToNum(text);
}

} // namespace brellix
