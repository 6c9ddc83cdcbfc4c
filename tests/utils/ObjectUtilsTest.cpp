/*
 * Copies fields between records and maps and checks which of them arrive, and in which type. The
 * same source goes through the three copying calls, so that their different treatment of missing
 * fields shows side by side; a last test covers removing repeated list values.
 */
#include "utils/ObjectUtils.h"

#include "support/Printers.h"
#include "utils/ArrayUtils.h"

#include <gtest/gtest.h>

namespace brellix::test {

struct Berth
{
    Q_GADGET

public:
    RECORD_FIELD(QString, name) = "North";
    RECORD_FIELD(double, depth) = 12;
    RECORD_FIELD(int, cranes) = 2;
};

TEST(ObjectUtils, ATypedTargetTakesItsOwnFieldsInItsOwnTypes)
{
    Berth berth;
    // The number becomes plain digits, not 3e+06, and the text becomes a number. No field is
    // called tide, so that entry is dropped, and cranes keeps its default of 2.
    ObjectUtils::applyClass(berth, QVariantMap{{"name", 3e6}, {"depth", "14.5"}, {"tide", 1}});
    EXPECT_EQ(std::tuple(berth.name, berth.depth, berth.cranes), std::tuple("3000000", 14.5, 2));

    // A null empties the text field, but text that is no number leaves depth at 14.5.
    ObjectUtils::applyClass(berth, QVariantMap{{"name", QVariant()}, {"depth", "deep"}});
    EXPECT_EQ(std::tuple(berth.name, berth.depth), std::tuple("", 14.5));
}

TEST(ObjectUtils, OnlyApplyAddsFieldsToAPlainTarget)
{
    const QVariantMap before = {{"NAME", "South"}, {"TIDE", 1}};
    QVariantMap all = before;
    QVariantMap shared = before;
    QVariantMap own = before;

    ObjectUtils::apply(all, Berth(), true);
    ObjectUtils::applyClass(shared, Berth(), true);
    ObjectUtils::applyTo(own, Berth(), true);

    // Only apply adds DEPTH and CRANES. Of the other two, applyClass leaves the unmatched TIDE
    // alone and applyTo sets it to null.
    EXPECT_EQ(all, (QVariantMap{{"NAME", "North"}, {"DEPTH", 12}, {"CRANES", 2}, {"TIDE", 1}}));
    EXPECT_EQ(shared, (QVariantMap{{"NAME", "North"}, {"TIDE", 1}}));
    EXPECT_EQ(own, (QVariantMap{{"NAME", "North"}, {"TIDE", QVariant()}}));
}

TEST(ArrayUtils, RepeatedValuesGoOnceOrAltogether)
{
    QList values = {3, 1, 3, 3, 2, 1};
    EXPECT_EQ(ArrayUtils::createUniqueCopy(values), (QList{3, 1, 2}));
    ArrayUtils::removeValueFromArray(values, 3);
    EXPECT_EQ(values, (QList{1, 2, 1}));
}

} // namespace brellix::test

#include "ObjectUtilsTest.moc"
