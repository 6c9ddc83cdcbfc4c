#pragma once

#include <QPointer>

namespace brellix {

/// What bounds the life of a callback that runs later. Given an owner, the callback runs only while
/// that owner lives; given none, it always runs, for nothing it needs can be gone.
class CallbackOwner
{
public:
    explicit CallbackOwner(QObject *owner) : m_owner(owner), m_isOwned(owner != nullptr) {}

    bool allowsCall() const { return !m_isOwned || m_owner; }

private:
    QPointer<QObject> m_owner;
    bool m_isOwned;
};

} // namespace brellix
