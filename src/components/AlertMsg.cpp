/*
 * Opens a message, raises it on the AlertStack and closes it by timer or on request. An alert made
 * by show has the stack as its parent, so the caller need not keep it. It is deleted one second
 * after closed.
 */
#include "components/AlertMsg.h"

#include "components/AlertStack.h"
#include "dto/business/FaultTexts.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

const QLatin1StringView FAULT_PREFIX(FaultTexts::EXCEPTION_PREFIX);
/// Longer than a pop-up takes to fade out.
constexpr auto DISPOSAL_DELAY = 1s;

} // namespace

AlertMsg &AlertMsg::show(const QString &text, double seconds, const QObject *source)
{
    auto *alert = new AlertMsg;
    alert->m_source = source;
    alert->disposeWhenClosed();
    alert->showMsg(text, seconds);
    return *alert;
}

void AlertMsg::showMsg(const QString &text, double seconds, bool modal)
{
    // Everything up to the end of the prefix is dropped, including what stands before it.
    const qsizetype prefix = text.indexOf(FAULT_PREFIX);
    m_message = prefix < 0 ? text : text.mid(prefix + FAULT_PREFIX.size());
    m_isOpen = true;
    m_isModal = modal;
    AlertStack::getInstance().raise(*this);
    if (seconds > 0) {
        // Rounded to whole milliseconds, so 2.5 seconds give 2500.
        const std::chrono::milliseconds delay(qRound64(seconds * 1000));
        Platform::clock().after(delay, this, [this] { close(); });
    }
}

void AlertMsg::close()
{
    // A second close, such as the timer's after the user's, emits nothing.
    if (std::exchange(m_isOpen, false))
        emit closed();
}

void AlertMsg::disposeWhenClosed()
{
    setParent(&AlertStack::getInstance());
    connect(this, &AlertMsg::closed, this,
            [this] { Platform::clock().after(DISPOSAL_DELAY, this, [this] { deleteLater(); }); });
}

} // namespace brellix
