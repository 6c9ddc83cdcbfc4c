/*
 * Tests the turning lists, first as a wheel on a page and then as the parts of a DateSpinner. The
 * wheel tests compare the selected index with the row that lies in the middle of the wheel, so the
 * list and its picture have to agree. The fixture counts change signals, which tells turns by the
 * user from settings by the owner.
 */
#include "components/DateSpinner.h"
#include "components/MySpinnerList.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

constexpr char WHEEL[] = R"(
    import Orvo.Components
    SpinnerWheel { objectName: "wheel" })";

class SpinnerTest : public testing::Test
{
protected:
    SpinnerTest()
    {
        list.setLabels(SpinnerList::numbers(0, 99));
        list.setSelectedIndex(50);
        QObject::connect(&list, &SpinnerList::change, [this] { ++changes; });
        window.load(WHEEL, {{"list", QVariant::fromValue(&list)}});
    }

    /// What the user sees in the band.
    QString rowInBand()
    {
        const QPointF middle = window.bounds("wheel").center();
        // The middle is mapped into each row's own coordinates; if no row lies there, the result
        // is empty.
        for (const QQuickItem *row : window.findAll("spinnerRow")) {
            if (row->contains(row->mapFromScene(middle)))
                return row->property("text").toString();
        }
        return {};
    }

    TestPlatform platform;
    int changes = 0;
    MySpinnerList list;
    TestWindow window;
};

TEST_F(SpinnerTest, ADragTurnsTheListAndOnlyATapIsRemembered)
{
    EXPECT_EQ(rowInBand(), "50");
    window.drag({240, 600}, {240, 300});
    EXPECT_GT(list.selectedIndex(), 53);
    EXPECT_EQ(rowInBand(), QString::number(list.selectedIndex()));
    EXPECT_EQ(list.nowSelectedIndex, -1);

    int seenByOwner = -1;
    // The index is read inside the handler, so it has to be stored before tapped is emitted.
    QObject::connect(&list, &SpinnerList::tapped, [&] { seenByOwner = list.nowSelectedIndex; });
    window.tapText("spinnerRow", "2");
    EXPECT_EQ(seenByOwner, 2);
    EXPECT_EQ(rowInBand(), "2");
}

TEST_F(SpinnerTest, FollowsItsOwnerWithoutReportingAChange)
{
    // An index past the end stops at the last label, 99. An empty list has index -1, and new
    // labels then select the first.
    list.setSelectedIndex(120);
    EXPECT_EQ(rowInBand(), "99");
    list.setLabels({});
    EXPECT_EQ(list.selectedIndex(), -1);
    list.setLabels({"a", "b", "c"});
    EXPECT_EQ(rowInBand(), "a");
    list.setLabels({"d", "e", "f", "g"});
    list.setSelectedIndex(3);
    EXPECT_EQ(rowInBand(), "g");
    EXPECT_EQ(changes, 0);
}

TEST(DateSpinner, ShowsLocalTimeAndKeepsTheDayInsideItsMonth)
{
    const TestPlatform platform;
    DateSpinner spinner;
    // 22:45 UTC on 30 January is 06:45 on the 31st in the platform's local time, and the seconds
    // are dropped.
    spinner.setSelectedDate(QDateTime({2028, 1, 30}, {22, 45, 10}, Qt::UTC));

    // Index 1 is February. Day 31 does not exist there and becomes 29 in 2028, then 28 in 2027,
    // where the list of days shrinks too.
    spinner.monthList->turnTo(1);
    EXPECT_EQ(spinner.selectedDate(), QDateTime({2028, 2, 29}, {6, 45}));
    spinner.yearList->turnTo(spinner.yearList->selectedIndex() - 1);
    EXPECT_EQ(spinner.selectedDate(), QDateTime({2027, 2, 28}, {6, 45}));
    EXPECT_EQ(spinner.dayList->labels().last(), "28");
}

} // namespace
} // namespace brellix::test
