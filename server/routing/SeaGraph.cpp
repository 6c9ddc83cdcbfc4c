#include "routing/SeaGraph.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <sys/mman.h>
#include <unistd.h>

namespace brellix::routing {
namespace {

// The file is an image of memory, for the machine that built it, followed by a checksum.
// Change the seed with the layout, and files of the old layout are refused.
constexpr std::uint64_t CHECKSUM_SEED = 10;

// The file holds these as they lie in memory, so they have no padding, whose bytes are not set.
static_assert(sizeof(Node) == sizeof(Vector) + sizeof(Cell) + 2 * sizeof(std::uint32_t));
static_assert(sizeof(Edge) == sizeof(NodeIndex) + sizeof(float) + sizeof(GateSet));
static_assert(sizeof(Harbour) == sizeof(Vector) + 2 * sizeof(GateSet) + 4 * sizeof(std::uint32_t));
static_assert(sizeof(Approach) == sizeof(NodeIndex) + 2 * sizeof(Step::Index) + sizeof(double));
static_assert(sizeof(Step) == sizeof(double) + 2 * sizeof(Step::Index) + sizeof(std::uint32_t));

using Mapping = std::shared_ptr<const char>;

#ifndef MADV_COLLAPSE
// Linux 6.1 and later know it; older ones refuse it.
#define MADV_COLLAPSE 25
#endif

/// Null if the file cannot be mapped.
Mapping mapFile(const std::filesystem::path &file, std::size_t size)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    void *start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED)
        return nullptr;
    // A search reads a few bytes here and there all over the file, and on small pages nearly
    // each read would have the processor look up a page of its own. Where the file is not yet in
    // memory, this has it read in large pages.
    madvise(start, size, MADV_HUGEPAGE);
    return {static_cast<const char *>(start), [=](const char *) { munmap(start, size); }};
}

/// Has the system keep a file that was just written in memory in large pages, as the router reads
/// it, which takes a moment that it would otherwise spend as it starts. Nothing where it cannot.
void holdInLargePages(const std::filesystem::path &file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (const Mapping mapping = error ? nullptr : mapFile(file, size))
        madvise(const_cast<char *>(mapping.get()), size, MADV_COLLAPSE);
}

void mix(std::uint64_t &sum, std::uint64_t word)
{
    sum = (sum ^ word) * 0x100000001b3;
}

/// Each word goes into one of several chains of multiplies, which the processor works on at once,
/// where a single chain would keep it waiting on every multiply. Any one changed word changes its
/// chain, and so the whole.
std::uint64_t sumOf(std::span<const std::byte> data)
{
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    constexpr std::size_t CHAINS = 8;
    constexpr std::size_t BLOCK = CHAINS * WORD;

    std::array<std::uint64_t, CHAINS> chains;
    chains.fill(CHECKSUM_SEED);
    const std::size_t blocksEnd = data.size() / BLOCK * BLOCK;
    for (std::size_t block = 0; block < blocksEnd; block += BLOCK) {
        std::array<std::uint64_t, CHAINS> words;
        std::memcpy(words.data(), &data[block], BLOCK);
        for (std::size_t chain = 0; chain < CHAINS; ++chain)
            mix(chains[chain], words[chain]);
    }
    // The last word may be short, and is filled up with zeros.
    for (std::size_t i = blocksEnd; i < data.size(); i += WORD) {
        std::uint64_t word = 0;
        std::memcpy(&word, &data[i], std::min(WORD, data.size() - i));
        mix(chains[(i - blocksEnd) / WORD], word);
    }
    std::uint64_t sum = CHECKSUM_SEED;
    for (const std::uint64_t chain : chains)
        mix(sum, chain);
    return sum;
}

/// Has what the archive needs of an input stream, and takes the bytes from the mapping rather than
/// reading them a second time.
class MappedStream
{
public:
    MappedStream(const char *start, std::size_t size) : m_start(start), m_size(size) {}

    void read(char *values, std::size_t count)
    {
        if (!*this || count > m_size - m_offset)
            return setstate(std::ios::failbit);
        std::copy_n(m_start + m_offset, count, values);
        m_offset += count;
    }

    std::size_t tellg() const { return m_offset; }

    void seekg(std::size_t offset)
    {
        if (!*this || offset > m_size)
            return setstate(std::ios::failbit);
        m_offset = offset;
    }

    void setstate(std::ios::iostate) { m_hasFailed = true; }
    explicit operator bool() const { return !m_hasFailed; }

private:
    const char *m_start;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_hasFailed = false;
};

/// Moves values to or from the file, so that its layout is written down only once.
template <typename Stream>
class Archive
{
public:
    Archive(Stream &stream, std::uintmax_t mostBytes, Mapping mapping = {})
        : m_stream(stream), m_mostBytes(mostBytes), m_mapping(std::move(mapping))
    {}

    bool transfer(auto &graph)
    {
        // The mapped lists come first, each where a multiple of its items' alignment falls.
        fields(graph.chart.tiles, graph.chart.details, graph.nodes, graph.edges, graph.harbours,
               graph.harbourWays, graph.harbourSteps, graph.edgeStarts, graph.nodesFromSouth);
        resize(graph.landmarks);
        for (auto &set : graph.landmarks)
            fields(set.closed, set.costs);
        resize(graph.passageLandmarks);
        for (auto &landmark : graph.passageLandmarks)
            fields(landmark.gate, landmark.closed, landmark.node, landmark.costs);
        resize(graph.gates);
        for (auto &gate : graph.gates)
            fields(gate.code, gate.line, gate.middle, gate.reach);
        resize(graph.routePoints);
        for (auto &point : graph.routePoints)
            fields(point.id, point.name, point.position, point.wayPointID, point.minimumZoom);

        const std::uint64_t expected = checksum();
        std::uint64_t stored = expected;
        field(stored);
        return m_stream && stored == expected;
    }

private:
    static constexpr bool READS = std::is_same_v<Stream, MappedStream>;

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

    template <typename T>
    void field(MappedList<T> &list)
    {
        std::uint64_t size = 0;
        field(size);
        const std::uintmax_t offset = m_stream.tellg();
        if (!m_stream || offset % alignof(T) != 0 || size > (m_mostBytes - offset) / sizeof(T))
            return m_stream.setstate(std::ios::failbit);
        list =
            MappedList<T>({m_mapping, reinterpret_cast<const T *>(m_mapping.get() + offset)}, size);
        m_stream.seekg(offset + size * sizeof(T));
        addToChecksum(std::as_bytes(std::span(list.data(), size)));
    }

    template <typename T>
    void field(const MappedList<T> &list)
    {
        const std::span items(list.data(), list.size());
        field(items);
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
        addToChecksum(std::as_bytes(values));
    }

    /// The large parts, most of the file, are summed at the end on a few threads, and all the
    /// sums then in turn. The large parts are lists that outlive the transfer.
    void addToChecksum(std::span<const std::byte> data)
    {
        for (std::size_t offset = 0; offset < data.size(); offset += LARGE_PART) {
            const auto part = data.subspan(offset, std::min(LARGE_PART, data.size() - offset));
            if (part.size() == LARGE_PART)
                m_parts.push_back({.large = part});
            else
                m_parts.push_back({.sum = sumOf(part)});
        }
    }

    std::uint64_t checksum()
    {
        std::atomic<std::size_t> next = 0;
        const auto sumLargeParts = [&] {
            for (std::size_t i = next++; i < m_parts.size(); i = next++) {
                if (!m_parts[i].large.empty())
                    m_parts[i].sum = sumOf(m_parts[i].large);
            }
        };
        std::vector<std::future<void>> helpers;
        for (int count = 1; count < SUMMING_THREADS; ++count)
            helpers.push_back(std::async(std::launch::async, sumLargeParts));
        sumLargeParts();
        for (auto &helper : helpers)
            helper.get();

        std::uint64_t whole = CHECKSUM_SEED;
        for (const Part &part : m_parts)
            mix(whole, part.sum);
        return whole;
    }

    struct Part
    {
        /// What is left to be summed at the end, if anything.
        std::span<const std::byte> large;
        std::uint64_t sum = 0;
    };
    static constexpr std::size_t LARGE_PART = 1 << 20;
    /// More take no less time.
    static constexpr int SUMMING_THREADS = 4;

    Stream &m_stream;
    std::uintmax_t m_mostBytes;
    Mapping m_mapping;
    std::vector<Part> m_parts;
};

} // namespace

std::optional<SeaGraph> SeaGraph::read(const std::filesystem::path &file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const Mapping mapping = error ? nullptr : mapFile(file, size);
    if (!mapping)
        return std::nullopt;
    MappedStream stream(mapping.get(), size);
    SeaGraph graph;
    if (!Archive(stream, size, mapping).transfer(graph)
        || graph.edgeStarts.size() != (graph.nodes.empty() ? 0 : graph.nodes.size() + 1))
        return std::nullopt;
    std::ranges::for_each(graph.gates, &Gate::bound);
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
    if (error)
        return false;
    holdInLargePages(file);
    return true;
}

} // namespace brellix::routing
