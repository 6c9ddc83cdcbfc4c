#include "views/estimation/SaveQueue.h"

#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

/// The silent sign-in has no time-out of its own. Until it ends the save cannot have been stored,
/// and once given up on, it repeats nothing.
constexpr auto SIGN_IN_PATIENCE = 1min;

bool isOpen(int serial)
{
    return serial == voyage().estimateSerial();
}

void reportFailure(const QString &title, const std::optional<Fault> &fault)
{
    const QString notSaved = Texts::get("eSaveFailed").arg(title.simplified());
    const bool kicked = fault && isSignedInElsewhere(*fault);
    AppHost::current().showAlertMsg(fault && !kicked ? fault->text + '\n' + notSaved : notSaved);
    if (kicked)
        AppHost::current().loginOut(true);
}

} // namespace

SaveQueue::SaveQueue(std::function<QString()> buildContent)
    : m_buildContent(std::move(buildContent))
{}

void SaveQueue::add(const QString &title, double estiID, bool saveAsFlag)
{
    Save &save = m_saves.emplace_back();
    save.serial = voyage().estimateSerial();
    save.saveAsFlag = saveAsFlag;
    save.request.OperID = GClient::getInstance().userInfo.OperID;
    save.request.EstiID = estiID;
    save.request.EstiTitle = save.request.EstiDesc = title;
    readOpenEstimate(save);
    m_lastTitle = {save.serial, title};
    if (m_saves.size() == 1)
        startFirst();
}

QString SaveQueue::titleToOffer() const
{
    if (m_lastTitle && isOpen(m_lastTitle->first))
        return m_lastTitle->second;
    return openEstimate().EstiTitle;
}

void SaveQueue::startFirst()
{
    m_owner = std::make_unique<QObject>();
    // A silent sign-in that fails tells nobody: it only drops the call that it was to repeat.
    send(Turn(nullptr, [this, owner = QPointer(m_owner.get())](void *) {
        if (owner)
            Platform::clock().nextFrame(owner, [this] { finishFirst(); });
    }));
}

void SaveQueue::send(const Turn &turn)
{
    const RemoteResponder responder{
        .owner = m_owner.get(),
        .result = [this](const QVariant &reply) { takeReply(reply); },
        .fault = [this](const Fault &fault) { m_saves.front().fault = fault; },
    };
    const auto retry = [this, turn] {
        m_signIn.reset();
        if (isOpen(m_saves.front().serial))
            readOpenEstimate(m_saves.front());
        send(turn);
    };
    ATServiceLocator::getInstance().doBusiness(
        m_saves.front().request, m_guard.watch(responder, retry, [this] { awaitSignIn(); }));
}

void SaveQueue::awaitSignIn()
{
    m_signIn = std::make_unique<QObject>();
    Platform::clock().after(SIGN_IN_PATIENCE, m_signIn.get(), [this] { finishFirst(); });
}

void SaveQueue::readOpenEstimate(Save &save) const
{
    save.request.ShipID = openEstimate().shipID;
    save.request.EstiContent = m_buildContent();
}

void SaveQueue::takeReply(const QVariant &reply)
{
    const double estiID = amf::number(reply).value_or(0);
    Save &stored = m_saves.front();
    stored.isStored = std::isfinite(estiID) && estiID > 0;
    if (!stored.isStored)
        return;

    if (isOpen(stored.serial)) {
        EstiInputData &input = openEstimate();
        input.EstiID = estiID;
        input.EstiTitle = *stored.request.EstiTitle;
    }
    // Up to the next Save As, which begins another record.
    for (auto next = m_saves.begin() + 1; next != m_saves.end(); ++next) {
        if (next->serial != stored.serial || next->saveAsFlag)
            break;
        next->request.EstiID = estiID;
    }
}

void SaveQueue::finishFirst()
{
    // With the owner go the repeat and the reply of this save, which can no longer come.
    m_owner.reset();
    m_signIn.reset();
    const Save save = m_saves.front();
    m_saves.pop_front();
    if (save.isStored)
        AppHost::current().showAlertMsg(Texts::get("eSaveSuccess"), 2);
    else
        reportFailure(*save.request.EstiTitle, save.fault);
    if (!m_saves.empty())
        startFirst();
}

} // namespace brellix
