#pragma once

#include "views/Section.h"

namespace brellix {

/// The cargoes of the voyage.
class CargoSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")

public:
    explicit CargoSection(QObject *parent = nullptr);

    void updateView() override;
};

} // namespace brellix
