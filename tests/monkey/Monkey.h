#pragma once

#include "monkey/Meddler.h"
#include "monkey/Scene.h"
#include "support/Journey.h"

namespace brellix::test {

/// A user who acts at random, but mostly on what the window offers, and so gets everywhere.
class Monkey : public Journey
{
public:
    /// Launches the application for the first time.
    Monkey(Dice &dice, Meddler &meddler, Ledger &ledger);

    /// Does one thing, or a few within one frame, and says what it did.
    QString step();

    void settle() override;

private:
    struct Gesture
    {
        int weight;
        QString (Monkey::*make)();
    };

    QString makeGesture();
    QList<Gesture> gestures();
    Scene::Target chooseTarget();
    QPoint anywhere();

    // Each says what it did.
    QString tapTarget();
    QString tapAnywhere();
    QString tapTwice();
    QString holdWhileTimePasses();
    QString dragAcross();
    QString turnWheel();
    QString pressKey();
    QString typeText();
    QString typePortName();
    QString enterLogin();
    QString moveClock();
    QString takeReply() { return m_meddler.answerOne(); }
    QString comeBack();
    QString relaunch();

    Dice &m_dice;
    Meddler &m_meddler;
    Ledger &m_ledger;
    /// Nothing comes to rest between the inputs of a step.
    bool m_isInStep = false;
    bool m_isServiceSlow = false;
};

} // namespace brellix::test
