#pragma once

#include "components/Callout.h"

namespace brellix {

struct SaveData
{
    /// As it was typed, and never empty.
    QString description;
    bool saveAsFlag = false;
};

/// Asks for the text under which an estimate is stored. Drawn by SaveCallout.
class SavePanel : public brellix::Callout
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report owns it.")
    Q_PROPERTY(QString estiTitle MEMBER m_estiTitle WRITE setEstiTitle NOTIFY estiTitleChanged)

public:
    using Callout::Callout;

    void setEstiTitle(const QString &title);
    /// Save or Save As. Without a text the panel stays open.
    Q_INVOKABLE void commit(bool saveAsFlag);

signals:
    void estiTitleChanged();
    void textMissing();
    /// After the panel has closed.
    void committed(const brellix::SaveData &data);

private:
    QString m_estiTitle;
};

} // namespace brellix
