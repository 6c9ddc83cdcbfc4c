#include "views/login/UniqueField.h"

#include "amf/Value.h"
#include "platform/Texts.h"

namespace brellix {

UniqueField::UniqueField(Rule rule, Question question, const char *takenKey, QObject *parent)
    : FormField(std::move(rule), parent), m_question(std::move(question)), m_takenKey(takenKey)
{}

void UniqueField::check()
{
    if (!problem().isEmpty())
        return;
    const auto onResult = [this](const QVariant &reply) {
        const bool isTaken = amf::number(reply) > 0;
        takeAnswer(!isTaken, isTaken ? Texts::get(m_takenKey) : "");
    };
    const auto onFault = [this](const Fault &fault) { takeAnswer(false, fault.text); };
    ++m_pendingChecks;
    m_question(value(), {this, onResult, onFault});
}

void UniqueField::leave()
{
    if (problem().isEmpty())
        check();
    else
        showVerifyAlert(problem());
}

void UniqueField::takeAnswer(bool isFree, const QString &objection)
{
    --m_pendingChecks;
    m_isChecked = isFree;
    m_objection = objection;
    showVerifyAlert(objection);
    emit answered();
}

} // namespace brellix
