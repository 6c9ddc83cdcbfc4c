#pragma once

#include "views/Section.h"

namespace brellix {

/// The result of the voyage.
class ReportSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")

public:
    explicit ReportSection(QObject *parent = nullptr);

    void updateView() override;
};

} // namespace brellix
