/*
 * Sends the typed text with the user's id to the service, and clears and closes the panel only if
 * the reply reads as true. After a refusal the text stays for another try.
 */
#include "views/distance/Feedback.h"

#include "dto/business/AccountRecords.h"
#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"

namespace brellix {

void Feedback::submitBug()
{
    if (m_bugText.isEmpty())
        return AppHost::current().showAlertMsg(Texts::get("bugEmptyErr"));

    InParamSMUserSuggestAdd request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.SuggestContent = m_bugText;

    const auto result = [this](const QVariant &reply) {
        const bool isStored = reply.toBool();
        if (isStored)
            onCloseBug();
        AppHost::current().showAlertMsg(Texts::get(isStored ? "bugSubmited" : "bugSubmitFailed"));
    };
    SMServiceLocator::getInstance().doBusiness(request, {.owner = this, .result = result});
}

void Feedback::onCloseBug()
{
    m_bugText.clear();
    emit bugTextChanged();
    // Sent for a cancelled report too; the distance screen answers it by returning to the map.
    emit closed();
}

} // namespace brellix
