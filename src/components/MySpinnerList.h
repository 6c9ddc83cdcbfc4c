#pragma once

#include "components/SpinnerList.h"

namespace brellix {

/// A spinner list that remembers the row tapped last.
class MySpinnerList : public brellix::SpinnerList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")

public:
    using SpinnerList::SpinnerList;

    void tap(int index, double offset = 0) override
    {
        nowSelectedIndex = index;
        SpinnerList::tap(index, offset);
    }

    /// -1 for none. Only the owner sets it back.
    int nowSelectedIndex = -1;
};

} // namespace brellix
