/*
 * Finds the minimum cut of a pixel grid by turning it into a Boost compressed sparse row graph and
 * running the Boykov-Kolmogorov max-flow on it. Callers construct the grid, hand over capacities
 * with set_caps, run compute_maxflow and then read stopped, get_flow and get_segment. A serial
 * pass first fixes the slot of each edge, so that worker threads can fill the edge arrays block by
 * block without locks; the flow itself runs on the calling thread. All state lives in Impl, and
 * the colours the flow leaves behind say which side each pixel is on.
 */
#include "GridCut/GridGraph_2D_4C_MT.h"

#include <boost/graph/boykov_kolmogorov_max_flow.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/property_map.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Vertex = std::uint32_t;
using EdgeIndex = std::uint32_t;
using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
                                                 boost::no_property, Vertex, EdgeIndex>;
using Edge = boost::graph_traits<Graph>::edge_descriptor;
using Color = boost::default_color_type;

// The order of a node's out-edges: its four neighbours, then the two terminals.
enum Direction { LEFT, RIGHT, UP, DOWN, TO_SOURCE, TO_SINK, DIRECTIONS };

// Thrown inside the max-flow when the controller asks to stop; caught by compute_maxflow.
struct StopRequested {};

// Asks the controller whether to stop every so many changes of the search trees.
class StopPoll {
public:
    explicit StopPoll(Kelvor::Core::IProgressController const* controller) : m_controller(controller) {}
    // Polls on every 16384th call, to keep the check cheap. Throwing is the way out of the Boost
    // algorithm, which offers no cancel hook; a null controller never stops it.
    void Tick()
    {
        if ((++m_ticks & 0x3fff) == 0 && m_controller && m_controller->CheckForStop())
            throw StopRequested();
    }

private:
    Kelvor::Core::IProgressController const* m_controller;
    std::uint64_t m_ticks = 0;
};

// The max-flow's tree map: plain colours, with a stop poll on every change.
struct PolledColorMap {
    using key_type = Vertex;
    using value_type = Color;
    using reference = Color;
    using category = boost::read_write_property_map_tag;
    // Pointers, because Boost copies property maps by value and all copies must share one colour
    // array and one tick count.
    Color* colors;
    StopPoll* poll;
};

// Boost finds this get and the put below by argument-dependent lookup, so they must stay in the
// namespace of PolledColorMap.
inline Color get(PolledColorMap const& map, Vertex v)
{
    return map.colors[v];
}

inline void put(PolledColorMap const& map, Vertex v, Color c)
{
    map.poll->Tick();
    map.colors[v] = c;
}

} // namespace

template <typename TCap, typename TTCap, typename TFlow>
struct GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::Impl {
    int width = 0;
    int height = 0;
    int threads = 1;
    int blockSize = 1;
    Kelvor::SP<Kelvor::Core::IProgressController> progress;
    // Borrowed from the caller: the capacity arrays must stay alive until compute_maxflow returns.
    TTCap const* source = nullptr;
    TTCap const* sink = nullptr;
    std::array<TCap const*, 4> neighbours{};
    // One colour per pixel, then source and sink; meaningful only while cut is true.
    std::vector<Color> colors;
    bool cut = false;
    bool stopped = false;
    long long flow = 0;

    std::size_t Nodes() const { return std::size_t(width) * std::size_t(height); }
    // Rounds up so that a partial block at the border counts: width 30 with blockSize 8 gives (30
    // + 7) / 8 = 4 blocks.
    int BlocksAcross() const { return (width + blockSize - 1) / blockSize; }
    int BlocksDown() const { return (height + blockSize - 1) / blockSize; }

    // Whether the node at (x, y) has an out-edge in that direction.
    bool Has(int x, int y, std::size_t v, int direction) const
    {
        // A neighbour edge exists even at capacity 0, so both directions of a pair always have a
        // slot. A terminal edge exists only for a positive capacity.
        switch (direction) {
        case LEFT:
            return x > 0;
        case RIGHT:
            return x < width - 1;
        case UP:
            return y > 0;
        case DOWN:
            return y < height - 1;
        case TO_SOURCE:
            return source[v] > 0;
        default:
            return sink[v] > 0;
        }
    }

    // The edge slots of the node's directions, -1 where it has none.
    std::array<std::int64_t, DIRECTIONS> Slots(int x, int y, std::vector<EdgeIndex> const& starts) const
    {
        std::size_t const v = std::size_t(y) * width + x;
        std::array<std::int64_t, DIRECTIONS> slots{};
        // Slots are handed out in Direction order without gaps. For the top left pixel of a larger
        // grid, tied to the source only, RIGHT gets starts[v], DOWN the next, TO_SOURCE the one
        // after, and the others -1.
        std::int64_t next = starts[v];
        for (int d = 0; d < DIRECTIONS; ++d)
            slots[d] = Has(x, y, v, d) ? next++ : -1;
        return slots;
    }

    void Compute();
};

template <typename TCap, typename TTCap, typename TFlow>
void GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::Impl::Compute()
{
    std::size_t const n = Nodes();
    Vertex const s = static_cast<Vertex>(n);
    Vertex const t = static_cast<Vertex>(n + 1);
    // A pixel has at most six out-edges and adds at most one to each terminal, so eight per node
    // bounds the total and keeps every edge index within 32 bits.
    if (n + 2 > std::size_t(UINT32_MAX) / 8)
        throw std::length_error("The grid is too large for the max-flow");

    // Out-edge starts of every node (pixels, then source, then sink) and each pixel's place among the terminals'
    // out-edges.
    std::vector<EdgeIndex> starts(n + 3, 0);
    // How many earlier pixels are tied to the same terminal. This gives each pixel its own slot in
    // the terminal's edge list, whichever thread writes it.
    std::vector<EdgeIndex> sourceRank(n), sinkRank(n);
    std::uint64_t edges = 0, sourceEdges = 0, sinkEdges = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::size_t const v = std::size_t(y) * width + x;
            // Taken before this pixel's edges are added, so it is the index of its first edge. The
            // order of counting here must match the order in Slots.
            starts[v] = static_cast<EdgeIndex>(edges);
            for (int d = 0; d < DIRECTIONS; ++d)
                edges += Has(x, y, v, d) ? 1 : 0;
            sourceRank[v] = static_cast<EdgeIndex>(sourceEdges);
            sinkRank[v] = static_cast<EdgeIndex>(sinkEdges);
            sourceEdges += source[v] > 0 ? 1 : 0;
            sinkEdges += sink[v] > 0 ? 1 : 0;
        }
    starts[n] = static_cast<EdgeIndex>(edges);
    starts[n + 1] = static_cast<EdgeIndex>(edges + sourceEdges);
    // One past the last edge, which closes the sink's range and gives the total.
    starts[n + 2] = static_cast<EdgeIndex>(edges + sourceEdges + sinkEdges);
    std::size_t const total = starts[n + 2];

    std::vector<std::pair<Vertex, Vertex>> ends(total);
    // The zeros matter: edges from a pixel to the source and from the sink to a pixel get no
    // capacity below and exist only as reverse edges. 64 bits are needed because a residual can
    // reach the sum of both directions, 65534 for two shorts of 32767.
    std::vector<std::int64_t> capacity(total, 0), residual(total, 0);
    std::vector<Edge> reverse(total);

    // Each block of pixels writes its own edges and the terminals' edges to them, all at known slots.
    auto buildBlock = [&](int bx, int by) {
        // Clips the blocks at the right and bottom borders.
        int const x1 = std::min(width, (bx + 1) * blockSize);
        int const y1 = std::min(height, (by + 1) * blockSize);
        for (int y = by * blockSize; y < y1; ++y)
            for (int x = bx * blockSize; x < x1; ++x) {
                std::size_t const v = std::size_t(y) * width + x;
                auto const slots = Slots(x, y, starts);
                static constexpr int dx[] = {-1, 1, 0, 0};
                static constexpr int dy[] = {0, 0, -1, 1};
                static constexpr int opposite[] = {RIGHT, LEFT, DOWN, UP};
                for (int d = 0; d < 4; ++d) {
                    if (slots[d] < 0)
                        continue;
                    int const nx = x + dx[d], ny = y + dy[d];
                    // The reverse of a RIGHT edge is the right neighbour's LEFT edge. The
                    // neighbour may belong to another block, but its slot is only computed from
                    // data that no worker changes, never written here.
                    auto const back = Slots(nx, ny, starts)[opposite[d]];
                    Vertex const u = static_cast<Vertex>(std::size_t(ny) * width + nx);
                    ends[slots[d]] = {static_cast<Vertex>(v), u};
                    capacity[slots[d]] = neighbours[d][v];
                    // A descriptor is just the start vertex and the edge index, so it can be made
                    // before the graph exists.
                    reverse[slots[d]] = Edge(u, static_cast<EdgeIndex>(back));
                }
                if (slots[TO_SOURCE] >= 0) {
                    std::size_t const from = starts[n] + sourceRank[v];
                    ends[slots[TO_SOURCE]] = {static_cast<Vertex>(v), s};
                    reverse[slots[TO_SOURCE]] = Edge(s, static_cast<EdgeIndex>(from));
                    ends[from] = {s, static_cast<Vertex>(v)};
                    capacity[from] = source[v];
                    reverse[from] = Edge(static_cast<Vertex>(v), static_cast<EdgeIndex>(slots[TO_SOURCE]));
                }
                if (slots[TO_SINK] >= 0) {
                    std::size_t const back = starts[n + 1] + sinkRank[v];
                    ends[slots[TO_SINK]] = {static_cast<Vertex>(v), t};
                    capacity[slots[TO_SINK]] = sink[v];
                    reverse[slots[TO_SINK]] = Edge(t, static_cast<EdgeIndex>(back));
                    ends[back] = {t, static_cast<Vertex>(v)};
                    reverse[back] = Edge(static_cast<Vertex>(v), static_cast<EdgeIndex>(slots[TO_SINK]));
                }
            }
    };

    int const blocks = BlocksAcross() * BlocksDown();
    std::atomic<int> nextBlock{0};
    std::atomic<bool> stop{false};
    auto worker = [&] {
        // The atomic counter gives each block to exactly one worker. After a stop the others
        // finish the block they are on and take no more.
        for (int b = nextBlock++; b < blocks && !stop; b = nextBlock++) {
            if (progress && progress->CheckForStop()) {
                stop = true;
                return;
            }
            // Blocks are numbered row by row: with 5 across, block 7 is column 2, row 1.
            buildBlock(b % BlocksAcross(), b / BlocksAcross());
            if (progress)
                progress->IncProgress(1);
        }
    };
    int const workers = std::max(1, std::min(threads, blocks));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too.
    for (int i = 1; i < workers; ++i)
        pool.emplace_back(worker);
    worker();
    // All workers must be done before stop and the edge arrays are read.
    for (auto& thread : pool)
        thread.join();
    // Some slots may be unwritten after a stop, so no graph is built from them; cut stays false
    // and flow 0.
    if (stop) {
        stopped = true;
        return;
    }

    // The slots already group the edges by start vertex in rising order, as edges_are_sorted
    // demands. The graph keeps that order, so an edge's index equals its slot and the capacity and
    // reverse arrays line up with it.
    Graph graph(boost::edges_are_sorted, ends.begin(), ends.end(), n + 2);
    ends = {};
    auto const edgeIndex = get(boost::edge_index, graph);
    auto const vertexIndex = get(boost::vertex_index, graph);
    std::vector<Edge> predecessors(n + 2);
    std::vector<long> distances(n + 2, 0);
    colors.assign(n + 2, boost::white_color);
    StopPoll poll(progress.get());
    try {
        flow = static_cast<long long>(boost::boykov_kolmogorov_max_flow(
            graph, boost::make_iterator_property_map(capacity.begin(), edgeIndex),
            boost::make_iterator_property_map(residual.begin(), edgeIndex),
            boost::make_iterator_property_map(reverse.begin(), edgeIndex),
            boost::make_iterator_property_map(predecessors.begin(), vertexIndex), PolledColorMap{colors.data(), &poll},
            boost::make_iterator_property_map(distances.begin(), vertexIndex), vertexIndex, s, t));
    } catch (StopRequested const&) {
        // The trees were only half grown, so their colours describe no cut. The throw also skipped
        // the assignment to flow, which stays 0.
        colors.clear();
        stopped = true;
        return;
    }
    // Set only once the flow has run to its end; get_segment relies on it.
    cut = true;
    if (progress)
        progress->IncProgress(1);
}

template <typename TCap, typename TTCap, typename TFlow>
GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::GridGraph_2D_4C_MT(int width, int height, int threads, int blockSize,
                                                           Kelvor::SP<Kelvor::Core::IProgressController> progress)
    : m_width(width), m_impl(std::make_unique<Impl>())
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A grid graph needs at least one node");
    m_impl->width = width;
    m_impl->height = height;
    m_impl->threads = std::max(1, threads);
    // At least 1, since the block counts divide by it.
    m_impl->blockSize = std::max(1, blockSize);
    m_impl->progress = std::move(progress);
    if (m_impl->progress) {
        // Needs the size and block size set above. A 64 x 64 grid in blocks of 16 reports 4 * 4 +
        // 1 = 17 units.
        m_impl->progress->SetMaximum(m_impl->BlocksAcross() * m_impl->BlocksDown() + 1);
        m_impl->progress->SetProgress(0);
    }
}

// Defined here because the header knows Impl only by name, and unique_ptr needs the full type to
// delete it.
template <typename TCap, typename TTCap, typename TFlow>
GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::~GridGraph_2D_4C_MT() = default;

template <typename TCap, typename TTCap, typename TFlow>
void GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::set_caps(TTCap const* source, TTCap const* sink, TCap const* left,
                                                      TCap const* right, TCap const* up, TCap const* down)
{
    m_impl->source = source;
    m_impl->sink = sink;
    // Must follow the order LEFT, RIGHT, UP, DOWN, since the building step indexes this array by
    // Direction.
    m_impl->neighbours = {left, right, up, down};
}

template <typename TCap, typename TTCap, typename TFlow>
void GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::compute_maxflow()
{
    if (!m_impl->source)
        throw std::logic_error("The grid graph has no capacities");
    // Cleared first, so a run that stops or throws does not leave an earlier result visible.
    m_impl->cut = false;
    m_impl->stopped = false;
    m_impl->flow = 0;
    m_impl->Compute();
}

template <typename TCap, typename TTCap, typename TFlow>
bool GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::stopped() const
{
    return m_impl->stopped;
}

template <typename TCap, typename TTCap, typename TFlow>
long long GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::get_flow() const
{
    return m_impl->flow;
}

template <typename TCap, typename TTCap, typename TFlow>
typename GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::Segment GridGraph_2D_4C_MT<TCap, TTCap, TFlow>::get_segment(
    int node) const
{
    // A node outside the grid also answers SINK.
    if (!m_impl->cut || node < 0 || std::size_t(node) >= m_impl->Nodes())
        return SINK;
    // Black marks the source's search tree. Every other colour counts as SINK, including pixels
    // that neither tree holds at the end.
    return m_impl->colors[std::size_t(node)] == boost::black_color ? SOURCE : SINK;
}

// The member bodies are visible only here, so another combination of types needs its own
// instantiation line, with the matching extern line in the header.
template class GridGraph_2D_4C_MT<short, short, short>;
