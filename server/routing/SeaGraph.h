#pragma once

#include "routing/Chart.h"
#include "routing/Gate.h"
#include "routing/RoutePoint.h"

#include <filesystem>

namespace brellix::routing {

using NodeIndex = std::uint32_t;

/// A place where a route may turn: off a headland, in a channel, or in the offing of a coast.
struct Node
{
    Vector place;
    Cell cell;
    /// An offing is where a ship from a nearby port gains the open sea. Edges lead from it to all
    /// that it sees but none lead to it, so that a search never wanders through the offings.
    std::uint32_t isOffing = false;
    /// Makes up the layout to whole doubles, so that no byte goes into the file unset.
    std::uint32_t unused = 0;
};

/// A great-circle arc that stays at sea, or a reach of a channel.
struct Edge
{
    NodeIndex to = 0;
    float cost = 0; ///< Never less than its length in miles.
    GateSet gates = 0;
};

/// The costs between a few far-flung nodes and every other, with some gates closed. Closing more
/// only takes edges away, so for any search that closes at least these, they give lower bounds on
/// what the rest of the way can cost.
struct Landmarks
{
    /// How many a set holds.
    static constexpr std::size_t COUNT = 16;
    /// Per node, the costs between it and each landmark. Every edge between two nodes that are not
    /// offings has its reverse at the same cost, so they are the same either way round. No edge
    /// leads to an offing: its costs are those from it, stored negated to say so.
    using Costs = std::array<float, COUNT>;

    GateSet closed = 0;
    /// Indexed by node. Infinite where the one cannot reach the other. Rounding to a float can
    /// make a cost up to `ROUNDING` too high.
    MappedList<Costs> costs;
    static constexpr double ROUNDING = 0.01;
};

/// The costs between a node and every other, with a passage closed. A leg that keeps out of a
/// passage which the landmarks leave open learns from these how far round it has to go. Such legs
/// are looked for whenever the cheapest track takes a passage, and a search that knows only the
/// open passage would look at every node as far off as the cheapest track itself. Each passage has
/// one beside it, with only the passage closed, and three at the landmarks of the usual exclusions
/// whose costs its closing changes most, with those closed too.
struct PassageLandmark
{
    /// In whole units, rounded, which makes a cost up to `ROUNDING` too high or too low.
    using Cost = std::uint16_t;
    static constexpr Cost UNREACHABLE = 0x7fff;
    static constexpr double ROUNDING = 0.5;
    /// Marks the cost of an offing. Every edge between two nodes that are not offings has its
    /// reverse at the same cost, so a node's cost is the same either way round; but no edge leads
    /// to an offing, so its cost is the one from it to the landmark.
    static constexpr Cost OF_OFFING = 0x8000;

    std::uint32_t gate = 0;
    /// The passage's gate and any others that were closed for the costs.
    GateSet closed = 0;
    NodeIndex node = 0;
    /// Per node.
    MappedList<Cost> costs;
};

/// One of the cells that the ways out of a harbour pass, with the cell before it on the way.
struct Step
{
    using Index = std::uint16_t;

    double cost = 0; ///< From the end.
    /// Within the square that the search kept to.
    Index cell = 0;
    Index previous = 0;
    /// Makes up the layout to whole doubles, so that no byte goes into the file unset.
    std::uint32_t unused = 0;

    bool operator==(const Step &) const = default;
};

/// A way from one end of a leg to a node of the sea graph.
struct Approach
{
    NodeIndex node = 0;
    /// The last of the steps that the way passes before the node's place.
    Step::Index last = 0;
    std::uint16_t unused = 0;
    double cost = 0; ///< Of the whole way.

    bool operator==(const Approach &) const = default;
};

/// The ways out of the harbour of a port of the table, found as the graph was made, with some of
/// the gates near it closed. Without them, a leg would begin with a search for them at each end
/// not seen since the service started.
struct Harbour
{
    Vector end;
    /// The gates that come near enough to bar a way out, and those of them that were closed.
    GateSet nearby = 0;
    GateSet closed = 0;
    /// Where its ways begin in `harbourWays` and its steps in `harbourSteps`, and how many.
    std::uint32_t firstWay = 0;
    std::uint32_t wayCount = 0;
    std::uint32_t firstStep = 0;
    std::uint32_t stepCount = 0;

    /// What the graph's harbours are in the order of: their ends' coordinates, x first.
    static std::array<double, 3> orderOf(const Vector &end) { return {end.x, end.y, end.z}; }
};

/// All that the router knows of the world. It is generated when the project is built.
struct SeaGraph
{
    static constexpr const char *FILE_NAME = "sea-graph.bin";

    Chart chart;
    /// Numbered so that nodes near each other at sea mostly lie near each other in memory: a search
    /// reads those of a few seas, and mostly waits for them.
    std::vector<Node> nodes;
    /// The nodes from south to north, for those in a band of latitude.
    MappedList<NodeIndex> nodesFromSouth;
    MappedList<Edge> edges;
    /// Where the edges of each node begin, and then where the last one's end. Apart from the
    /// nodes, whose places a search seldom needs: it finds its way there through memory alone.
    MappedList<std::uint32_t> edgeStarts;
    /// First those of the route points, in their order, then the areas.
    std::vector<Gate> gates;
    std::vector<RoutePoint> routePoints;
    /// The first with nothing closed. The rest for common sets of exclusions.
    std::vector<Landmarks> landmarks;
    /// Four for most passages, in the order of their gates.
    std::vector<PassageLandmark> passageLandmarks;
    /// Ordered by `Harbour::orderOf` their ends. An end has one for each set of closed gates near
    /// it that the common exclusions give, alone and with one passage more.
    MappedList<Harbour> harbours;
    MappedList<Approach> harbourWays;
    MappedList<Step> harbourSteps;

    std::span<const Edge> edgesFrom(NodeIndex node) const
    {
        return {edges.data() + edgeStarts[node], edges.data() + edgeStarts[node + 1]};
    }

    /// Nothing if the file is missing, damaged or of another version.
    static std::optional<SeaGraph> read(const std::filesystem::path &file);
    /// Replaces the file whole or not at all.
    bool write(const std::filesystem::path &file) const;
};

} // namespace brellix::routing
