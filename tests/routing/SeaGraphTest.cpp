/*
 * Writes graph files to a temporary folder, flips single bits in them or cuts them short, and
 * expects each damaged copy to be refused. The graph that the build made, shared through graph(),
 * is checked for the order of its nodes and for edges between nodes numbered close together. The
 * gate tests need no file: they cross gates made up here, and compare gates that had bound()
 * called with copies that did not, which must answer alike.
 */
#include "routing/SeaGraph.h"

#include "BuiltSeaGraph.h"
#include "routing/SeaRouter.h"

#include <QFile>
#include <QRandomGenerator>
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
    // Unbuffered writes reach the file at once, which load opens again by its name. The file is
    // emptied first so that a shorter copy leaves no old tail behind.
    const auto loadsAs = [&](const QByteArray &bytes) {
        return file.resize(0) && file.seek(0) && file.write(bytes) >= 0 && load();
    };
    // Each byte in turn has one bit flipped, and the file is cut to every shorter length, from 0,
    // an empty file, to one byte short.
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
    // A third of the way in, the middle and 20 bytes before the end. The length does not change,
    // so writing over the file from its start also replaces the last round's damage.
    for (const qsizetype at : {whole.size() / 3, whole.size() / 2, whole.size() - 20}) {
        QByteArray changed = whole;
        changed[at] ^= 0x01;
        ASSERT_TRUE(file.seek(0) && file.write(changed) == changed.size());
        EXPECT_FALSE(SeaGraph::read(file.filesystemFileName())) << "changed at " << at;
    }
}

TEST(SeaGraph, ListsEveryNodeOnceFromSouthToNorthAndKeepsNeighboursNearInMemory)
{
    const SeaGraph &built = graph();
    const std::span fromSouth(built.nodesFromSouth.data(), built.nodesFromSouth.size());
    ASSERT_EQ(fromSouth.size(), built.nodes.size());
    std::vector<NodeIndex> sorted(fromSouth.begin(), fromSouth.end());
    std::ranges::sort(sorted);
    // As many entries as nodes and no entry twice: with every index below that count, none is left
    // out.
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
    EXPECT_TRUE(std::ranges::is_sorted(fromSouth, {},
                                       [&](NodeIndex node) { return built.nodes[node].cell.row; }));

    // Numbered from south to north, 6 % of the edges joined nodes fewer than 16 apart; by place,
    // 23 %.
    const auto apart = [](NodeIndex a, NodeIndex b) { return a > b ? a - b : b - a; };
    std::size_t near = 0;
    for (NodeIndex node = 0; node < built.nodes.size(); ++node) {
        for (const Edge &edge : built.edgesFrom(node))
            near += apart(node, edge.to) < 16;
    }
    // The floor of 15 % lies between the two shares, so numbering from south to north again would
    // fail while small shifts in the built graph pass.
    EXPECT_GT(double(near) / double(built.edges.size()), 0.15);
}

TEST(Gate, IsCrossedOverLongitude180ButNotAtItsAntipodes)
{
    const Gate gate{"1", {toVector({-5, 180}), toVector({5, 180})}};
    const auto place = gate.crossedAt(toVector({1, 170}), toVector({-1, -170}));
    ASSERT_TRUE(place);
    EXPECT_LT(milesBetween(*place, toVector({0, 180})), 0.001);

    // This way crosses longitude 0, which lies on the same great circle as the gate but on the far
    // side of the globe.
    EXPECT_FALSE(gate.crossedAt(toVector({1, -10}), toVector({-1, 10})));
    // Both ends lie at 6 N and the great circle between them bends further north, so it passes
    // beyond the gate's end at 5 N.
    EXPECT_FALSE(gate.crossedAt(toVector({6, 170}), toVector({6, -170})));
}

TEST(Gate, ItsCapChangesNoAnswer)
{
    const auto lineOf = [](std::initializer_list<Position> positions) {
        std::vector<Vector> line;
        for (const Position &position : positions)
            line.push_back(toVector(position));
        return line;
    };
    // An area, a passage, an area over longitude 180 and one round the pole, which the way north
    // from anywhere beyond it crosses once.
    const std::vector<Gate> plain{
        {"1", lineOf({{13.6, 45.2}, {10.3, 45.2}, {11.3, 50.9}, {16.0, 52.9}, {13.6, 45.2}})},
        {"2", lineOf({{12.5, 43.3}, {12.7, 43.5}}), toVector({12.6, 43.4}), 20},
        {"3", lineOf({{-20, 175}, {-10, -170}, {-25, -175}, {-20, 175}})},
        {"4", lineOf({{80, 0}, {80, 120}, {80, -120}, {80, 0}})}};
    std::vector<Gate> bounded = plain;
    for (Gate &gate : bounded)
        gate.bound();
    EXPECT_TRUE(bounded[0].cap && bounded[1].cap && bounded[2].cap);
    EXPECT_FALSE(bounded[3].cap);

    QRandomGenerator random(1);
    // Up to 25 degrees either way from the first point of the gate's line; for the gate at 80 N
    // the latitude runs from about 55 to the 89 that it is clamped to.
    const auto near = [&](const Gate &gate) {
        const Position start = toPosition(gate.line.front());
        return toVector({std::clamp(start.lat + random.bounded(50.0) - 25, -89.0, 89.0),
                         start.lon + random.bounded(50.0) - 25});
    };
    int crossed = 0;
    int held = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        for (int j = 0; j < 20'000; ++j) {
            const Vector from = near(plain[i]);
            const Vector to = near(plain[i]);
            const auto place = plain[i].crossedAt(from, to);
            ASSERT_EQ(bounded[i].crossedAt(from, to), place) << i;
            ASSERT_EQ(bounded[i].holds(from), plain[i].holds(from)) << i;
            for (const GateSet among : {~GateSet(), GateSet(0b1010)})
                ASSERT_EQ(gatesMet(bounded, from, to, among), gatesMet(plain, from, to, among));
            crossed += place.has_value();
            held += plain[i].holds(from);
        }
    }
    // Of the 80,000 pairs, enough must cross a gate or begin in one, or the comparisons would
    // agree on little but misses.
    EXPECT_GT(crossed, 1000);
    EXPECT_GT(held, 1000);
}

} // namespace
} // namespace brellix::test
