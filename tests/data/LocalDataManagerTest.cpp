/*
 * Tests the stored settings: typed values that outlive a restart, defaults for missing or unusable
 * ones, and recovery from a damaged file. Each test creates its own TestPlatform before it touches
 * the store.
 */
#include "data/LocalDataManager.h"

#include "support/TestPlatform.h"

#include <QFile>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

using namespace LocalDataManager;

TEST(LocalDataManager, KeepsEachValueAndItsKindAcrossRuns)
{
    TestPlatform platform;
    const QVariantMap values = {
        {"text", "12"},
        {"empty", ""},
        {"number", 13.5},
        {"RG-1", false},
        {"record", QVariantMap{{"id", "ocean"}, {"label", "海图"}, {"url", ""}}},
    };
    for (const auto &[key, value] : values.asKeyValueRange())
        saveGlobalData(key, value);
    // From here on the values have to come from what was stored, not from memory.
    platform.restart();

    for (const auto &[key, value] : values.asKeyValueRange()) {
        EXPECT_EQ(getGlobalData(key), value);
        // QVariants of different numeric types can compare equal, so the type is checked
        // separately.
        EXPECT_EQ(getGlobalData(key).typeId(), value.typeId());
        // Global and login data are kept apart, even under the same key.
        EXPECT_FALSE(getLoginData(key).isValid());
    }
}

TEST(LocalDataManager, FallsBackWhileNothingUsableIsStored)
{
    const TestPlatform platform;
    EXPECT_TRUE(getFirstFlag());
    setFirstFlag(false);
    EXPECT_FALSE(getFirstFlag());

    EXPECT_EQ(getDefaultSpeed(), 12);
    // Zero, negative numbers and text all give way to the default of 12.
    const std::pair<QVariant, double> speeds[] = {{13.5, 13.5}, {0, 12}, {-3, 12}, {"fast", 12}};
    for (const auto &[stored, expected] : speeds) {
        saveGlobalData("defaultSpeed", stored);
        EXPECT_EQ(getDefaultSpeed(), expected);
    }
}

TEST(LocalDataManager, ReadsADamagedStoreAsEmptyAndWritesItAnew)
{
    const TestPlatform platform;
    setLocale("zh_CN");
    QFile store(platform.storage.filePath("global.json"));
    // Half of the file is no longer valid JSON.
    ASSERT_TRUE(store.resize(store.size() / 2));

    EXPECT_EQ(getLocale(), "");
    setLocale("en_US");
    EXPECT_EQ(getLocale(), "en_US");
}

} // namespace
} // namespace brellix::test
