#pragma once

#include "amf/RemoteResponder.h"

#include <QPointer>

#include <memory>

namespace brellix {

/// Carries one operation across an expired session. On "Session timeout" it signs in silently and
/// repeats the operation, but only once in a row: a service that keeps refusing cannot start an
/// endless chain of sign-ins. Keep one guard for each operation.
class ReloginGuard
{
public:
    /// The responder to send the call with. Its fault callback sees every fault but the time-out
    /// that leads to a sign-in; `retry` runs after that sign-in, if the owner still lives.
    /// `interrupted`, when given, is told at once that the call has ended in this way.
    RemoteResponder watch(RemoteResponder responder, std::function<void()> retry,
                          std::function<void()> interrupted = {});

private:
    /// Lives from the request for a sign-in until that sign-in has failed, or until the calls
    /// sent in the meantime have all ended.
    struct Attempt
    {};

    // Shared with the pending calls, which may outlive the guard.
    std::shared_ptr<std::weak_ptr<Attempt>> m_attempt = std::make_shared<std::weak_ptr<Attempt>>();
};

/// Whether the fault says that the account has since signed in on another device.
bool isSignedInElsewhere(const Fault &fault);

} // namespace brellix
