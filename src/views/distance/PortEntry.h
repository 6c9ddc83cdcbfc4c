#pragma once

#include "components/MyAutoComboBox.h"
#include "views/distance/RouteMap.h"

namespace brellix {

/// The search box over the map. Each port picked in it becomes the next of the rotation.
class PortEntry : public MyAutoComboBox
{
public:
    explicit PortEntry(RouteMap &map);

    /// Asks for the first port or for the next, as the rotation stands.
    void updatePrompt();
    void clear();

private:
    void portCbx_closeHandler();

    RouteMap &m_map;
};

} // namespace brellix
