#include "views/estimation/SavePanel.h"

namespace brellix {

void SavePanel::setEstiTitle(const QString &title)
{
    if (std::exchange(m_estiTitle, title) != title)
        emit estiTitleChanged();
}

void SavePanel::commit(bool saveAsFlag)
{
    if (m_estiTitle.isEmpty()) {
        emit textMissing();
        return;
    }
    close();
    emit committed({.description = m_estiTitle, .saveAsFlag = saveAsFlag});
}

} // namespace brellix
