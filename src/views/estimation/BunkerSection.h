#pragma once

#include "views/Section.h"

namespace brellix {

/// The consumptions, prices and running costs of the voyage.
class BunkerSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")

public:
    explicit BunkerSection(QObject *parent = nullptr);

    void updateView() override;
};

} // namespace brellix
