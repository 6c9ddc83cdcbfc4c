/*
 * Queries the local database for the port list and the sync times. The results come through
 * callbacks, and portArr() keeps its former content until takePorts() replaces it.
 */
#include "localdb/PortDbService.h"

#include "localdb/SQLService.h"
#include "session/GClient.h"

namespace brellix {
namespace {

void takeSyncTimes(const SQLRows &rows)
{
    // Without a row the client keeps the times it has.
    if (rows.isEmpty())
        return;
    GClient &client = GClient::getInstance();
    client.portDelSyncTime = rows.last()["PortDelSyncTime"].toLongLong();
    client.portUpdateSyncTime = rows.last()["PortUpdateSyncTime"].toLongLong();
}

} // namespace

void PortDbService::loadPort()
{
    SQLService::getInstance().execute(
        "select portid,portname,countrycode,Latitude,Longitude from portinfo order by portname", {},
        {.owner = this, .result = [this](const SQLRows &rows) { takePorts(rows); }});
}

void PortDbService::loadSyncTime()
{
    SQLService::getInstance().execute("select PortDelSyncTime,PortUpdateSyncTime from synctime", {},
                                      {.owner = this, .result = takeSyncTimes});
}

void PortDbService::takePorts(const SQLRows &rows)
{
    // An empty table on the first load also ends here, without a signal.
    if (rows.size() == m_portArr.size())
        return;
    m_portArr = PortItem::fromRows(rows);
    // Emitted after the assignment, so that listeners read the new list.
    emit portArrChanged();
}

} // namespace brellix
