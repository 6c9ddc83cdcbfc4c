#pragma once

#include "monkey/Ledger.h"
#include "monkey/Scene.h"
#include "support/ScriptedService.h"

/// What holds whatever the user and the service have done. A breach fails the test.
namespace brellix::test {

/// The keypad, the callouts and the signs of work under way show only while they have a cause, and
/// no screen is a dead end.
void expectNothingStuck(const Scene &scene, const QList<ServiceCall> &waitingCalls);
/// No text on show betrays a missing value or a sum gone wrong.
void expectReadableTexts(const Scene &scene);
/// Every distance on show is one between the ports on show.
void expectTrueDistances(const Scene &scene, const Ledger &ledger);

/// Notes the distance of a leg while the user is typing it.
void noteTypedDistance(OrvoDistance &app, Ledger &ledger);

} // namespace brellix::test
