/*
 * Keeps the running Platform behind one pointer, through which the static functions reach its
 * facilities. Constructing a Platform sets the pointer, and destroying it clears the pointer only
 * after the clean-ups have run.
 */
#include "platform/Platform.h"

namespace brellix {
namespace {

Platform *running = nullptr;

} // namespace

Platform::Platform(Facilities facilities) : m_facilities(std::move(facilities))
{
    Q_ASSERT(!running);
    running = this;
}

Platform::~Platform()
{
    while (!m_cleanUps.empty()) {
        // Taken off the list before it runs, so a clean-up may still register another, which this
        // loop then runs too.
        const auto cleanUp = std::move(m_cleanUps.back());
        m_cleanUps.pop_back();
        cleanUp();
    }
    running = nullptr;
}

QString Platform::applicationPath(const QString &relativePath)
{
    return current().m_facilities.applicationDir + '/' + relativePath;
}

QString Platform::storagePath(const QString &relativePath)
{
    return current().m_facilities.storageDir + '/' + relativePath;
}

void Platform::atEnd(std::function<void()> cleanUp)
{
    current().m_cleanUps.push_back(std::move(cleanUp));
}

Platform &Platform::current()
{
    Q_ASSERT(running);
    return *running;
}

} // namespace brellix
