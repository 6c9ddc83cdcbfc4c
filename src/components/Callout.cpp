/*
 * Switches a pop-up between open and closed, emitting nothing when a call finds it already in the
 * wanted state.
 */
#include "components/Callout.h"

namespace brellix {

void Callout::open()
{
    if (m_isOpen)
        return;
    // Listeners still read `isOpen` as false here.
    emit opening();
    m_isOpen = true;
    emit isOpenChanged();
}

void Callout::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    emit isOpenChanged();
    emit closed();
}

void Callout::toggle()
{
    if (m_isOpen)
        close();
    else
        open();
}

} // namespace brellix
