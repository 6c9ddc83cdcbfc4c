#pragma once

#include "views/BoundNumber.h"
#include "views/Section.h"
#include "views/estimation/BunkerSpinner.h"

namespace brellix {

/// The consumptions, prices and running costs of the voyage. It holds no values of its own: every
/// key goes at once into the working state.
class BunkerSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")
    Q_PROPERTY(brellix::BunkerSpinner *bunkerSpin READ bunkerSpin CONSTANT)

public:
    explicit BunkerSection(QObject *parent = nullptr);

    Q_INVOKABLE brellix::NumberInput *field(const QString &name) const;
    BunkerSpinner *bunkerSpin() { return &m_bunkerSpin; }

    /// Opens the price picker for this field, or closes it when it is open.
    Q_INVOKABLE void pickPrice(brellix::NumberInput *priceField);

    void updateView() override;
    void outsideStep() override { updateView(); }
    /// Also writes the running costs into the cost tree.
    void onNext() override;

private:
    void takePickedPrice();
    void showValues();

    QHash<QString, BoundNumber *> m_fields;
    BunkerSpinner m_bunkerSpin;
};

} // namespace brellix
