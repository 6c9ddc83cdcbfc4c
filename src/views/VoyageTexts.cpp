/*
 * Short texts for voyage rows, each worked out afresh from the voyage or from the argument.
 */
#include "views/VoyageTexts.h"

#include "platform/Texts.h"
#include "voyage/DataUtils.h"

namespace brellix::VoyageTexts {

QString ifScheduled(const QString &figure)
{
    return voyage().legsFitRows() ? figure : "–";
}

QString nameOf(const PortObject &row)
{
    return row.PortID.isEmpty() ? Texts::get("emptyPortRow") : row.PortName;
}

QString shortPortName(const QString &label)
{
    // "Rotterdam, NL" gives "Rotterdam"; a label without a comma comes back whole.
    return label.section(',', 0, 0);
}

} // namespace brellix::VoyageTexts
