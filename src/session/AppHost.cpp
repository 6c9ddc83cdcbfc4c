/*
 * Registers the application object while it lives; calling current outside that time fails the
 * assertion.
 */
#include "session/AppHost.h"

namespace brellix {
namespace {

AppHost *living = nullptr;

} // namespace

AppHost &AppHost::current()
{
    Q_ASSERT(living);
    return *living;
}

AppHost::AppHost()
{
    Q_ASSERT(!living);
    living = this;
}

AppHost::~AppHost()
{
    living = nullptr;
}

} // namespace brellix
