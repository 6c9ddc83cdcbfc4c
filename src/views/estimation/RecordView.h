#pragma once

#include "views/View.h"

namespace brellix {

/// The history of saved estimates.
class RecordView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")

public:
    explicit RecordView(QObject *parent = nullptr);
};

} // namespace brellix
