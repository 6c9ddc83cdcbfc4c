#include "routing/SeaGraph.h"

#include "routing/SeaRouter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace brellix::routing;

namespace brellix::test {
namespace {

TEST(SeaGraph, AMissingOrDamagedFileIsReported)
{
    const QTemporaryDir folder;
    std::string error;
    const auto load = [&] { return SeaRouter::load(folder.path().toStdString(), error); };
    EXPECT_FALSE(load());
    EXPECT_THAT(error, testing::HasSubstr(SeaGraph::FILE_NAME));

    QFile file(folder.filePath(SeaGraph::FILE_NAME));
    // More edges than the checksum takes in at a time, so that a change is sought in every part.
    const SeaGraph graph{
        .edges = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}},
        .routePoints = {{"RP1", "Narrows", {1, 2}, "1", 3}}};
    ASSERT_TRUE(graph.write(file.filesystemFileName()));
    ASSERT_TRUE(load());
    EXPECT_EQ(load()->findRoutePoint("RP1")->name, "Narrows");

    ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
    const QByteArray whole = file.readAll();
    const auto loadsAs = [&](const QByteArray &bytes) {
        return file.resize(0) && file.seek(0) && file.write(bytes) >= 0 && load();
    };
    for (qsizetype i = 0; i < whole.size(); ++i) {
        QByteArray changed = whole;
        changed[i] ^= 0x40;
        EXPECT_FALSE(loadsAs(changed)) << "changed at " << i;
        EXPECT_FALSE(loadsAs(whole.first(i))) << "cut at " << i;
    }
    EXPECT_TRUE(loadsAs(whole));
}

TEST(SeaGraph, AChangeDeepInALongListIsFound)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath(SeaGraph::FILE_NAME));
    SeaGraph graph;
    for (NodeIndex to = 0; to < 300'000; ++to)
        graph.edges.push_back({to, 1, 0});
    ASSERT_TRUE(graph.write(file.filesystemFileName()));
    ASSERT_TRUE(SeaGraph::read(file.filesystemFileName()));

    ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
    const QByteArray whole = file.readAll();
    for (const qsizetype at : {whole.size() / 3, whole.size() / 2, whole.size() - 20}) {
        QByteArray changed = whole;
        changed[at] ^= 0x01;
        ASSERT_TRUE(file.seek(0) && file.write(changed) == changed.size());
        EXPECT_FALSE(SeaGraph::read(file.filesystemFileName())) << "changed at " << at;
    }
}

TEST(Gate, IsCrossedOverLongitude180ButNotAtItsAntipodes)
{
    const Gate gate{"1", {toVector({-5, 180}), toVector({5, 180})}};
    const auto place = gate.crossedAt(toVector({1, 170}), toVector({-1, -170}));
    ASSERT_TRUE(place);
    EXPECT_LT(milesBetween(*place, toVector({0, 180})), 0.001);

    EXPECT_FALSE(gate.crossedAt(toVector({1, -10}), toVector({-1, 10})));
    EXPECT_FALSE(gate.crossedAt(toVector({6, 170}), toVector({6, -170})));
}

} // namespace
} // namespace brellix::test
