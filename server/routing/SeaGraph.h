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
    std::uint32_t firstEdge = 0;
};

/// A great-circle arc that stays at sea, or a reach of a channel.
struct Edge
{
    NodeIndex to = 0;
    float cost = 0; ///< Never less than its length in miles.
    GateSet gates = 0;
};

/// All that the router knows of the world. It is generated when the project is built.
struct SeaGraph
{
    static constexpr const char *FILE_NAME = "sea-graph.bin";

    Chart chart;
    /// From south to north.
    std::vector<Node> nodes;
    MappedList<Edge> edges;
    /// First those of the route points, in their order, then the areas.
    std::vector<Gate> gates;
    std::vector<RoutePoint> routePoints;

    std::span<const Edge> edgesFrom(NodeIndex node) const
    {
        const std::size_t end = node + 1 < nodes.size() ? nodes[node + 1].firstEdge : edges.size();
        return {edges.data() + nodes[node].firstEdge, edges.data() + end};
    }

    /// Nothing if the file is missing, damaged or of another version.
    static std::optional<SeaGraph> read(const std::filesystem::path &file);
    /// Replaces the file whole or not at all.
    bool write(const std::filesystem::path &file) const;
};

} // namespace brellix::routing
