#pragma once

#include "components/Callout.h"

namespace brellix {

/// A button that opens and closes a callout of its own. Drawn by DropDownButton.
class CalloutButton : public brellix::Callout
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    using Callout::Callout;

    QString label() const { return m_label; }
    void setLabel(const QString &label);

signals:
    void labelChanged();

private:
    QString m_label;
};

} // namespace brellix
