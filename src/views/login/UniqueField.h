#pragma once

#include "amf/RemoteResponder.h"
#include "views/login/FormField.h"

namespace brellix {

/// A box whose value no other account may have, which only the service can tell.
class UniqueField final : public FormField
{
    Q_OBJECT

public:
    /// Sends the question, which is answered by a number above 0 when the value is taken.
    using Question = std::function<void(const QString &value, RemoteResponder responder)>;

    UniqueField(Rule rule, Question question, const char *takenKey, QObject *parent);

    /// Whether the last answer said "free". Editing the box does not change that.
    bool isChecked() const { return m_isChecked; }
    bool isChecking() const { return m_pendingChecks > 0; }
    /// Why the last answer did not say "free".
    QString objection() const { return m_objection; }

    /// Asks the service, unless the rule refuses the value anyway.
    void check();

signals:
    void answered();

private:
    void leave() override;
    void takeAnswer(bool isFree, const QString &objection);

    Question m_question;
    const char *m_takenKey;
    bool m_isChecked = false;
    int m_pendingChecks = 0;
    QString m_objection;
};

} // namespace brellix
