#pragma once

#include <QVariant>

#include <functional>

class QObject;

namespace brellix {

/// A remote call that failed, in the service or on the way. Callers tell faults apart by text.
struct Fault
{
    QString text;
};

/// The callbacks of one remote call. Exactly one of them runs, once, on the UI thread and after
/// the call has returned; neither runs once the owner is gone, and without an owner they always may
/// (CallbackOwner). Either may be left out.
struct RemoteResponder
{
    QObject *owner = nullptr;
    std::function<void(const QVariant &)> result;
    std::function<void(const Fault &)> fault;
};

} // namespace brellix
