/*
 * Stores the button's label and signals only when the new text differs.
 */
#include "components/CalloutButton.h"

namespace brellix {

void CalloutButton::setLabel(const QString &label)
{
    if (std::exchange(m_label, label) != label)
        emit labelChanged();
}

} // namespace brellix
