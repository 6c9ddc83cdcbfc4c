#pragma once

#include "views/Section.h"

namespace brellix {

/// The port rotation and its schedule.
class PortSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")

public:
    explicit PortSection(QObject *parent = nullptr);

    void updateView() override;
};

} // namespace brellix
