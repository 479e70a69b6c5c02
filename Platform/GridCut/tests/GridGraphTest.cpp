#include "GridCut/GridGraph_2D_4C_MT.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using Grid = GridGraph_2D_4C_MT<short, short, short>;

// Counts what the grid reports, from any thread, and asks to stop after a number of stop checks.
class CountingController final : public Kelvor::RefCounted<Kelvor::Core::IProgressController> {
public:
    explicit CountingController(long stopAfterChecks = -1) : m_stopAfter(stopAfterChecks) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    void SetMaximum(double steps) override { maximum = steps; }
    void IncProgress(double steps) override { done += static_cast<long>(steps); }
    bool CheckForStop() const override { return m_stopAfter >= 0 && ++m_checks > m_stopAfter; }

    double maximum = 0;
    std::atomic<long> done{0};

private:
    long m_stopAfter;
    mutable std::atomic<long> m_checks{0};
};

// Capacities of a width x height grid whose left half is one colour and right half another: neighbours within a
// half are tied strongly, across the border weakly; the first column is tied to the source, the last to the sink.
struct TwoHalves {
    TwoHalves(int w_, int h_)
        : w(w_), h(h_), source(w * h), sink(w * h), left(w * h), right(w * h), up(w * h), down(w * h)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int const v = y * w + x;
                bool const border = x == w / 2 - 1;
                right[v] = x < w - 1 ? (border ? 1 : 1025) : 0;
                left[v] = x > 0 ? (x == w / 2 ? 1 : 1025) : 0;
                down[v] = y < h - 1 ? 1025 : 0;
                up[v] = y > 0 ? 1025 : 0;
                source[v] = x == 0 ? 1024 : 0;
                sink[v] = x == w - 1 ? 1024 : 0;
            }
    }
    void Give(Grid& grid) const
    {
        grid.set_caps(source.data(), sink.data(), left.data(), right.data(), up.data(), down.data());
    }
    int w, h;
    std::vector<short> source, sink, left, right, up, down;
};

TEST(GridGraphTest, TheCutRunsAlongTheWeakBorderAndTheFlowIsItsCapacity)
{
    TwoHalves const caps(40, 30);
    Grid grid(caps.w, caps.h, 4, 8, nullptr);
    caps.Give(grid);
    grid.compute_maxflow();
    EXPECT_FALSE(grid.stopped());
    EXPECT_EQ(grid.get_flow(), caps.h); // one unit across each row's weak edge
    for (int y = 0; y < caps.h; ++y)
        for (int x = 0; x < caps.w; ++x)
            ASSERT_EQ(grid.get_segment(grid.node_id(x, y)), x < caps.w / 2 ? Grid::SOURCE : Grid::SINK)
                << x << "," << y;
}

TEST(GridGraphTest, EachBlockBuiltAndTheCutAreOneUnitOfProgress)
{
    TwoHalves const caps(64, 64);
    Kelvor::SP<CountingController> controller(new CountingController);
    Grid grid(caps.w, caps.h, 4, 16, controller);
    EXPECT_EQ(controller->maximum, 4 * 4 + 1);
    caps.Give(grid);
    grid.compute_maxflow();
    EXPECT_EQ(controller->done.load(), 17);
}

TEST(GridGraphTest, AStopRequestLeavesWithoutACut)
{
    for (long checks : {0L, 3L}) {
        TwoHalves const caps(64, 64);
        Kelvor::SP<CountingController> controller(new CountingController(checks));
        Grid grid(caps.w, caps.h, 2, 16, controller);
        caps.Give(grid);
        grid.compute_maxflow();
        EXPECT_TRUE(grid.stopped()) << checks;
        EXPECT_EQ(grid.get_segment(0), Grid::SINK) << checks;
    }
}

TEST(GridGraphTest, AStopDuringTheFlowIsHonoured)
{
    // A large grid makes the flow change its search trees often enough to be polled.
    TwoHalves const caps(400, 300);
    Kelvor::SP<CountingController> controller(new CountingController(1));
    Grid grid(caps.w, caps.h, 1, 1000, controller);
    caps.Give(grid);
    grid.compute_maxflow();
    EXPECT_TRUE(grid.stopped());
    EXPECT_LT(controller->done.load(), 2);
}

} // namespace
