#pragma once

#include "dto/business/EstimateRecords.h"
#include "service/ReloginGuard.h"

#include <QObject>

#include <deque>

namespace brellix {

/// Stores estimates on the service, one at a time, so that a save can go to the record that the one
/// before it made. Each keeps to its own estimate, whichever is open by then, and ends in a
/// message: a failure only once the service can no longer store it.
class SaveQueue
{
    Q_DISABLE_COPY_MOVE(SaveQueue)

public:
    /// `buildContent` gives the document of the estimate that is open.
    explicit SaveQueue(std::function<QString()> buildContent);

    /// Saves the open estimate over the record with this id, or with 0 as a new one.
    void add(const QString &title, double estiID, bool saveAsFlag);

    /// The title under which the open estimate was last saved or tried to be, else its own.
    QString titleToOffer() const;

private:
    struct Save
    {
        InParamATEstiMod4Mobile request;
        /// The DataUtils::estimateSerial of its estimate.
        int serial = 0;
        bool saveAsFlag = false;
        bool isStored = false;
        std::optional<Fault> fault;
    };

    /// Shared by the callbacks of one save, which has ended once they have all run or been dropped.
    using Turn = std::shared_ptr<void>;

    void startFirst();
    void send(const Turn &turn);
    void awaitSignIn();
    void readOpenEstimate(Save &save) const;
    void takeReply(const QVariant &reply);
    void finishFirst();

    std::function<QString()> m_buildContent;
    /// The first is under way.
    std::deque<Save> m_saves;
    /// Owns the callbacks of that one.
    std::unique_ptr<QObject> m_owner;
    /// Owns the time-out of the silent sign-in that the first one waits for.
    std::unique_ptr<QObject> m_signIn;
    ReloginGuard m_guard;
    /// The serial of an estimate and the title of its latest save.
    std::optional<std::pair<int, QString>> m_lastTitle;
};

} // namespace brellix
