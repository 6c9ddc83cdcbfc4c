#pragma once

#include "components/SpinnerList.h"

#include <QDateTime>

namespace brellix {

/// Picks a local date and time to the minute. Drawn by DateWheels.
class DateSpinner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(brellix::SpinnerList *yearList MEMBER yearList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *monthList MEMBER monthList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *dayList MEMBER dayList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *hourList MEMBER hourList CONSTANT)
    Q_PROPERTY(brellix::SpinnerList *minuteList MEMBER minuteList CONSTANT)

public:
    /// Stands at the present time.
    explicit DateSpinner(QObject *parent = nullptr);

    /// Exactly the date that was set, until the user turns a list.
    QDateTime selectedDate() const { return m_selectedDate; }
    /// An invalid date stands for the present time.
    void setSelectedDate(const QDateTime &date);

    SpinnerList *const yearList = new SpinnerList(this);
    SpinnerList *const monthList = new SpinnerList(this);
    SpinnerList *const dayList = new SpinnerList(this);
    SpinnerList *const hourList = new SpinnerList(this);
    SpinnerList *const minuteList = new SpinnerList(this);

signals:
    /// The user has turned a list.
    void change();

private:
    void readLists();
    void showDay(QDate date);

    QDateTime m_selectedDate;
    int m_firstYear = 0;
};

} // namespace brellix
