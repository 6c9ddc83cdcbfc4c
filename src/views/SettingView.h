#pragma once

#include "views/View.h"

namespace brellix {

/// The settings screen.
class SettingView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")

public:
    explicit SettingView(QObject *parent = nullptr);
};

} // namespace brellix
