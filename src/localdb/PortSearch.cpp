#include "localdb/PortSearch.h"

#include "localdb/SQLService.h"

namespace brellix {
namespace {

/// The LIKE pattern in which every character of the prefix stands for itself.
QString patternOf(QString prefix)
{
    return prefix.replace('!', "!!").replace('%', "!%").replace('_', "!_") + '%';
}

} // namespace

// A name without brackets is its own second name, which UNION drops again. The second names are
// compared as a range, for SQLite serves LIKE from an index on a column only, not on an expression.
// Every name is ASCII, so none that begins with the prefix sorts after it and the highest
// character.
const char PORT_SEARCH[] =
    "SELECT PortID, PortName, CountryCode, Latitude, Longitude FROM portinfo "
    "WHERE PortName LIKE :pattern ESCAPE '!' "
    "UNION SELECT PortID, PortName, CountryCode, Latitude, Longitude FROM portinfo "
    "WHERE substr(PortName, instr(PortName, '(') + 1) COLLATE NOCASE "
    "BETWEEN :prefix AND :prefixEnd "
    "ORDER BY PortName LIMIT 20";

void searchPorts(const QString &typed, Responder responder)
{
    constexpr char32_t HIGHEST = 0x10FFFF;
    const QVariantHash parameters{{"pattern", patternOf(typed)},
                                  {"prefix", typed},
                                  {"prefixEnd", typed + QString::fromUcs4(&HIGHEST, 1)}};
    SQLService::getInstance().execute(PORT_SEARCH, parameters, std::move(responder));
}

} // namespace brellix
