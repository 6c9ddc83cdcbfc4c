#pragma once

#include "monkey/Dice.h"
#include "monkey/Ledger.h"
#include "support/RealService.h"
#include "support/ScriptedService.h"

namespace brellix::test {

/// Stands between the application and an orvo-service. Every call waits until the meddler takes it
/// up, so the dice alone decide when a reply arrives and what is left of it.
class Meddler
{
public:
    Meddler(Dice &dice, Ledger &ledger);

    /// What the application is to call.
    ScriptedService &front() { return m_front; }
    QList<ServiceCall> waitingCalls();

    /// Passes any one of the waiting calls on and answers it, mostly with the truth. Says what it
    /// did.
    QString answerOne();

private:
    void noteDistances(const ServiceCall &call, const amf::Reply &reply);
    Answer meddleWith(const amf::Reply &reply, QString &deed);

    Dice &m_dice;
    Ledger &m_ledger;
    RealService m_service;
    ScriptedService m_front;
};

} // namespace brellix::test
