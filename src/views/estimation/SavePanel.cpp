#include "views/estimation/SavePanel.h"

namespace brellix {

SavePanel::SavePanel(QObject *parent) : Callout(parent)
{
    connect(this, &Callout::opening, this, [this] { setTextMissing(false); });
}

void SavePanel::setEstiTitle(const QString &title)
{
    if (std::exchange(m_estiTitle, title) != title) {
        setTextMissing(false);
        emit estiTitleChanged();
    }
}

void SavePanel::commit(bool saveAsFlag)
{
    if (m_estiTitle.trimmed().isEmpty()) {
        setTextMissing(true);
        return;
    }
    close();
    emit committed({.description = m_estiTitle, .saveAsFlag = saveAsFlag});
}

void SavePanel::setTextMissing(bool missing)
{
    if (std::exchange(m_textMissing, missing) != missing)
        emit textMissingChanged();
}

} // namespace brellix
