/*
 * Keeps the living host in one pointer, set on construction and cleared on destruction; `current`
 * needs it set.
 */
#include "components/NumberKeyboardHost.h"

namespace brellix {
namespace {

NumberKeyboardHost *living = nullptr;

} // namespace

NumberKeyboardHost::NumberKeyboardHost()
{
    Q_ASSERT(!living);
    living = this;
}

NumberKeyboardHost::~NumberKeyboardHost()
{
    living = nullptr;
}

NumberKeyboardHost &NumberKeyboardHost::current()
{
    Q_ASSERT(living);
    return *living;
}

} // namespace brellix
