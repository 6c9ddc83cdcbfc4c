/*
 * Ties a number field to a value held elsewhere: typed numbers go out through `write`, and refresh
 * brings the value in through `read`.
 */
#include "views/BoundNumber.h"

namespace brellix {

BoundNumber::BoundNumber(Format format, std::function<double()> read,
                         std::function<void(double)> write, QObject *parent)
    : NumberInput(parent), m_format(format), m_read(std::move(read))
{
    setPrecision(format.precision);
    connect(this, &NumberInput::change, this, [this, write = std::move(write)] {
        if (std::exchange(m_before, numValue()) != numValue())
            write(numValue());
    });
    connect(this, &NumberInput::isEditingChanged, this, [this] {
        // Taken anew whenever editing starts or ends, so the first key is compared with the number
        // on display and not with one from an earlier edit.
        m_before = numValue();
        refresh();
    });
}

void BoundNumber::refresh()
{
    if (!isEditing())
        showNumber(m_read(), m_format.isFixed ? std::optional(m_format.precision) : std::nullopt);
}

} // namespace brellix
