#pragma once

#include "views/RowList.h"
#include "views/Section.h"

namespace brellix {

/// The cargoes of the voyage, of which there is always at least one.
class CargoSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")
    Q_PROPERTY(bool offersMoreCargo READ offersMoreCargo NOTIFY refreshed)
    Q_PROPERTY(brellix::RowList *cargoGroup MEMBER cargoGroup CONSTANT)

public:
    explicit CargoSection(QObject *parent = nullptr);

    void updateView() override;
    void outsideStep() override;

    /// Whether the add button shows. A row's menu adds a cargo to any voyage.
    static bool offersMoreCargo();

    void removeCargo(int index);
    void insertCargo(int index);
    Q_INVOKABLE void appendCargo();
    void upMoveCargo(int index);
    void downMoveCargo(int index);

    RowList *const cargoGroup;

signals:
    void refreshed();
};

} // namespace brellix
