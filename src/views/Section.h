#pragma once

#include "session/AppHost.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// One of the pages that the distance screen shows in place of its map. Its layout is a
/// SectionFrame that takes it as the required property `section`.
class Section : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")
    Q_PROPERTY(QUrl layout READ layout CONSTANT)
    Q_PROPERTY(bool hasNext READ hasNext CONSTANT)

public:
    QUrl layout() const { return m_layout; }
    bool hasNext() const { return m_tab != Tab::Report; }

    /// Shows the working state. Runs whenever the section comes into view, and while it is in view
    /// after a new schedule, vessel or language: so it must spare the field being typed in.
    virtual void updateView() = 0;
    /// Runs before the section is left by any road, once the keypad has closed.
    virtual void aboutToLeave() {}

    /// Each closes the keypad and goes to the neighbouring tab.
    Q_INVOKABLE void onBack();
    Q_INVOKABLE virtual void onNext();
    /// Towards the right (1) goes back, towards the left (-1) on.
    Q_INVOKABLE void swipe(int offset);

    // Each follows a tap that closed the keypad, after the tapped control has acted on it.
    /// The tap was on a text field that is no number field.
    virtual void textFieldStep() {}
    /// The tap was on no field at all.
    virtual void outsideStep() {}

protected:
    /// `layoutFile` is the path of the layout within this module.
    Section(Tab tab, const QString &layoutFile, QObject *parent);

private:
    void goBy(int tabs);

    Tab m_tab;
    QUrl m_layout;
};

} // namespace brellix
