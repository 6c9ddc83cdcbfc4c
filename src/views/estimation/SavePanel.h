#pragma once

#include "components/Callout.h"

namespace brellix {

struct SaveData
{
    /// As it was typed, and never blank.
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
    /// A commit has found no text, and none has been typed since.
    Q_PROPERTY(bool textMissing READ textMissing NOTIFY textMissingChanged)

public:
    explicit SavePanel(QObject *parent = nullptr);

    void setEstiTitle(const QString &title);
    bool textMissing() const { return m_textMissing; }
    /// Save or Save As. Without a text, or with blanks only, the panel stays open.
    Q_INVOKABLE void commit(bool saveAsFlag);

signals:
    void estiTitleChanged();
    void textMissingChanged();
    /// After the panel has closed.
    void committed(const brellix::SaveData &data);

private:
    void setTextMissing(bool missing);

    QString m_estiTitle;
    bool m_textMissing = false;
};

} // namespace brellix
