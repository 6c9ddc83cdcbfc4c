/*
 * Hands each port picked in the search box to the route map and then updates the advertisement
 * address. The prompt is set again whenever the rotation or the language changes.
 */
#include "views/distance/PortEntry.h"

#include "session/AppHost.h"
#include "session/GClient.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

void setAdUrl(const QString &portID)
{
    if (!AppHost::current().allowShowAd())
        return;
    const bool isSignedIn = GClient::getInstance().loginState == GClient::LOGIN_STATE_LOGGED;
    // A user who is not signed in gets an address without the port.
    AppHost::current().setAdUrl(isSignedIn ? portID : "");
}

} // namespace

PortEntry::PortEntry(RouteMap &map) : m_map(map)
{
    isMap = true;
    connect(this, &MyAutoComboBox::CLOSE_PORT_DROPDOWN, this, &PortEntry::portCbx_closeHandler);
    connect(&map, &RouteMap::rotationEdited, this, &PortEntry::updatePrompt);
    connect(&GClient::getInstance(), &GClient::localeChanged, this, &PortEntry::updatePrompt);
}

void PortEntry::updatePrompt()
{
    const bool isFirst = openEstimate().pData.isEmpty();
    setPrompt(Texts::get(isFirst ? "inputPort" : "inputNextPort"));
}

void PortEntry::clear()
{
    setText("");
    selectedIndex = -1;
}

void PortEntry::portCbx_closeHandler()
{
    // The dropdown can also close without a choice or over an emptied field, and then no port is
    // added.
    if (!selectedItem || text().isEmpty())
        return;
    m_map.addPort(*selectedItem);
    setAdUrl(selectedItem->data);
}

} // namespace brellix
