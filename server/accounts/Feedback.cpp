#include "accounts/Feedback.h"

namespace brellix::server {

Answer Feedback::store(const InParamSMUserSuggestAdd &request, AccountId caller)
{
    const QString content = request.SuggestContent.value_or("");
    if (content.isEmpty())
        return false;
    // The application says nothing of a fault here, but does tell its user of a false result.
    return m_database
        .run("INSERT INTO feedback (sender, received, content) VALUES (?, ?, ?)",
             {caller, QDateTime::currentMSecsSinceEpoch(), content})
        .has_value();
}

} // namespace brellix::server
