/*
 * Wraps a call's responder so that a first session time-out leads to a sign-in and a retry, while
 * a time-out of the retry reaches the caller. Whether an Attempt is still alive tells the two
 * apart.
 */
#include "service/ReloginGuard.h"

#include "dto/business/FaultTexts.h"
#include "session/AppHost.h"

namespace brellix {

RemoteResponder ReloginGuard::watch(RemoteResponder responder, std::function<void()> retry,
                                    std::function<void()> interrupted)
{
    const auto onResult = [latest = m_attempt, result = responder.result](const QVariant &reply) {
        latest->reset();
        if (result)
            result(reply);
    };
    // The lock is taken when the call is sent. A retry that is sent through watch while the
    // sign-in callback holds the attempt therefore keeps it alive until its own fault arrives.
    const auto onFault = [=, latest = m_attempt,
                          keptAlive = m_attempt->lock()](const Fault &fault) {
        if (!fault.text.contains(FaultTexts::SESSION_TIMEOUT)) {
            latest->reset();
        } else if (latest->expired()) {
            if (interrupted)
                interrupted();
            const auto attempt = std::make_shared<Attempt>();
            *latest = attempt;
            AppHost::current().defaultSignIn([attempt, retry, owner = QPointer(responder.owner)] {
                if (owner)
                    retry();
            });
            return;
        }
        if (responder.fault)
            responder.fault(fault);
    };
    return {.owner = responder.owner, .result = onResult, .fault = onFault};
}

bool isSignedInElsewhere(const Fault &fault)
{
    return fault.text.contains(FaultTexts::SIGNED_IN_ELSEWHERE);
}

} // namespace brellix
