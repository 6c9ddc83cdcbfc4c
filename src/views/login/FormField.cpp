#include "views/login/FormField.h"

#include "utils/StringUtils.h"

namespace brellix {

QString FormField::value() const
{
    return StringUtils::trim(m_text);
}

void FormField::showVerifyAlert(const QString &message)
{
    m_alert = message;
    emit alertChanged();
}

void FormField::setFocused(bool focused)
{
    if (std::exchange(m_focused, focused) && !focused)
        leave();
}

} // namespace brellix
