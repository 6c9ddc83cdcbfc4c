#pragma once

#include "components/NumberInput.h"

#include <functional>

namespace brellix {

/// A number field that stands for one value of the working state. The value may have more decimals
/// than the field shows, and keeps them until the user types another number.
class BoundNumber : public NumberInput
{
public:
    struct Format
    {
        int precision;
        /// Shown with all its decimals, "12.50", and not in its shortest form.
        bool isFixed;
    };

    BoundNumber(Format format, std::function<double()> read, std::function<void(double)> write,
                QObject *parent);

    /// Shows the value, unless the user is typing in the field.
    void refresh();

private:
    Format m_format;
    std::function<double()> m_read;
    /// What the field spelt before the last key.
    double m_before = 0;
};

} // namespace brellix
