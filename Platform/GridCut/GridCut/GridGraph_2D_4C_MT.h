#pragma once

#include "Trivane/IProgressController.h"

#include <memory>

// A 2-D, 4-connected grid graph with a source and a sink, cut by its maximum flow. Nodes are the pixels of a
// width x height grid, numbered row by row. The graph is built in blocks of blockSize x blockSize nodes by up to
// `threads` workers; the progress controller gets the number of work units (one per block, one for the cut) at
// construction, an increment as each unit finishes (from the worker threads too) and is asked whether to stop
// between blocks and while the flow is pushed; a stop leaves compute_maxflow early, with no cut.
template <typename TCap, typename TTCap, typename TFlow>
class GridGraph_2D_4C_MT {
public:
    enum Segment { SOURCE = 0, SINK = 1 };

    GridGraph_2D_4C_MT(int width, int height, int threads, int blockSize,
                       Kelvor::SP<Kelvor::Core::IProgressController> progress);
    ~GridGraph_2D_4C_MT();
    GridGraph_2D_4C_MT(GridGraph_2D_4C_MT const&) = delete;
    GridGraph_2D_4C_MT& operator=(GridGraph_2D_4C_MT const&) = delete;

    int node_id(int x, int y) const { return y * m_width + x; }

    // Terminal and neighbour capacities, width x height values each, row by row; the arrays are read during the
    // call. `left` at a node is the capacity to its left neighbour, `right`, `up` and `down` likewise.
    void set_caps(TTCap const* source, TTCap const* sink, TCap const* left, TCap const* right, TCap const* up,
                  TCap const* down);
    void compute_maxflow();
    // Whether compute_maxflow ended early on a stop request.
    bool stopped() const;
    // The flow found, 0 before compute_maxflow; summed wider than TFlow, which bounds single capacities only.
    long long get_flow() const;
    // Which side of the minimum cut the node lies on; SINK for every node when no cut was computed.
    Segment get_segment(int node) const;

private:
    struct Impl;
    int m_width;
    std::unique_ptr<Impl> m_impl;
};

extern template class GridGraph_2D_4C_MT<short, short, short>;
