#pragma once

#include "components/CalloutButton.h"
#include "components/SpinnerList.h"

namespace brellix {

/// Picks a speed in whole knots and hundredths. A host reads `speed` when the callout has closed.
/// Drawn by SpeedButton.
class SpeedSpinner : public brellix::CalloutButton
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(brellix::SpinnerList *wholeList READ wholeList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *partList READ partList CONSTANT)

public:
    explicit SpeedSpinner(QObject *parent = nullptr);

    /// Knots, exactly as they were set until the user turns a list.
    double speed() const { return m_speed; }
    /// Also writes the label, with two decimals and in the language of the moment.
    void setSpeed(double knots);
    /// Writes the label without trailing zeros, until the speed is next set.
    void showPlainSpeed();

    SpinnerList *wholeList() { return &m_wholeList; }
    SpinnerList *partList() { return &m_partList; }

private:
    void takeLists();
    void showSpeed(const QString &knots);

    double m_speed = 11;
    SpinnerList m_wholeList;
    SpinnerList m_partList;
};

} // namespace brellix
