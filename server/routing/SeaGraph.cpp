#include "routing/SeaGraph.h"

#include <cstring>
#include <fstream>

namespace brellix::routing {
namespace {

// The file is an image of memory, for the machine that built it, followed by a checksum.
// Change the seed with the layout, and files of the old layout are refused.
constexpr std::uint64_t CHECKSUM_SEED = 1;

/// Moves values to or from the file, so that its layout is written down only once.
template <typename Stream>
class Archive
{
public:
    Archive(Stream &stream, std::uintmax_t mostBytes) : m_stream(stream), m_mostBytes(mostBytes) {}

    bool transfer(auto &graph)
    {
        fields(graph.chart.tiles, graph.chart.details, graph.nodes, graph.edges);
        resize(graph.gates);
        for (auto &gate : graph.gates)
            fields(gate.code, gate.line, gate.middle, gate.reach);
        resize(graph.routePoints);
        for (auto &point : graph.routePoints)
            fields(point.id, point.name, point.position, point.wayPointID, point.minimumZoom);

        const std::uint64_t expected = m_checksum;
        std::uint64_t stored = expected;
        field(stored);
        return m_stream && stored == expected;
    }

private:
    static constexpr bool READS = std::is_same_v<Stream, std::ifstream>;

    void fields(auto &...values) { (field(values), ...); }

    void field(auto &value)
    {
        if constexpr (std::ranges::range<decltype(value)>) {
            resize(value);
            bytes(std::span(value));
        } else {
            bytes(std::span(&value, 1));
        }
    }

    void resize(auto &list)
    {
        std::uint64_t size = list.size();
        field(size);
        if constexpr (READS) {
            if (size > m_mostBytes / sizeof(list[0]))
                m_stream.setstate(std::ios::failbit);
            list.resize(m_stream ? size : 0);
        }
    }

    void bytes(auto values)
    {
        if constexpr (READS)
            m_stream.read(reinterpret_cast<char *>(values.data()), values.size_bytes());
        else
            m_stream.write(reinterpret_cast<const char *>(values.data()), values.size_bytes());

        const auto data = std::as_bytes(values);
        for (std::size_t i = 0; i < data.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, &data[i], std::min(sizeof word, data.size() - i));
            m_checksum = (m_checksum ^ word) * 0x100000001b3;
        }
    }

    Stream &m_stream;
    std::uintmax_t m_mostBytes;
    std::uint64_t m_checksum = CHECKSUM_SEED;
};

} // namespace

std::optional<SeaGraph> SeaGraph::read(const std::filesystem::path &file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    SeaGraph graph;
    if (error || !Archive(stream, size).transfer(graph))
        return std::nullopt;
    return graph;
}

bool SeaGraph::write(const std::filesystem::path &file) const
{
    const std::filesystem::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    Archive(stream, 0).transfer(*this);
    stream.close();
    if (!stream)
        return false;

    std::error_code error;
    std::filesystem::rename(draft, file, error);
    return !error;
}

} // namespace brellix::routing
