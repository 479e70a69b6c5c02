/*
 * Checks the default frame factory with photo-sized frames, whose memory may be reused after a
 * frame is dropped. One test dirties and drops a frame before asking for a zeroed one, then
 * compares the memory ranges of two live frames. The other has four threads fill, recheck and drop
 * frames at the same time.
 */
#include "Trivane/DataVideoTools.h"
#include "Trivane/IFactoryDataVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

using namespace Kelvor;

namespace {

Conf::FrameInfo PhotoSize()
{
    Conf::FrameInfo info;
    info.width = 3000;
    info.height = 2000;
    return info;
}

bool AllBytes(Proc::PlaneConst const& plane, std::uint8_t value)
{
    for (int y = 0; y < plane.rows; ++y) {
        // Rows are stride bytes apart, but only rowBytes of them are pixels; any padding stays out
        // of the comparison.
        auto const* row = plane.data + y * plane.stride;
        if (!std::all_of(row, row + plane.rowBytes, [value](std::uint8_t b) { return b == value; }))
            return false;
    }
    return true;
}

} // namespace

// Photo-sized planes reuse the memory of frames let go before them: a frame asked for filled must still come
// black, and a live frame must never share its memory with a new one.
TEST(DataVideo, APhotoSizedFrameAfterADroppedOneStartsBlackAndOwnsItsMemory)
{
    auto const factory = Proc::IFactoryDataVideo::Default();
    // From the second round on, the previous round's fresh frame has been dropped as well.
    for (int round = 0; round < 3; ++round) {
        auto dirty = factory->CreateFrameUnfilled(PIX_FMT_RGB24, PhotoSize());
        auto plane = dirty->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            std::memset(plane.data + y * plane.stride, 0xab, static_cast<std::size_t>(plane.rowBytes));
        // Must come before the next request: while this frame is alive its memory cannot be handed
        // out again, and the zeroing would not be put to the test.
        dirty.reset();
        auto const fresh = factory->CreateFrame(PIX_FMT_RGB24, PhotoSize());
        EXPECT_TRUE(AllBytes(SP<Proc::IDataVideo const>(fresh)->GetPlane(0), 0));
    }
    auto const a = factory->CreateFrameUnfilled(PIX_FMT_RGB24, PhotoSize());
    auto const b = factory->CreateFrameUnfilled(PIX_FMT_RGB24, PhotoSize());
    auto const pa = a->GetPlane(0);
    auto const pb = b->GetPlane(0);
    auto const size = static_cast<std::ptrdiff_t>(pa.rows) * pa.stride;
    // The ranges are disjoint when either one starts at or after the other's end; the order of the
    // allocations does not matter.
    EXPECT_TRUE(pb.data >= pa.data + size || pa.data >= pb.data + size);
}

// Frames are made and dropped on several threads at once, as the batch workers do.
TEST(DataVideo, FramesMadeAndDroppedOnSeveralThreadsKeepTheirPixels)
{
    auto const factory = Proc::IFactoryDataVideo::Default();
    std::vector<std::thread> workers;
    // Each worker writes only its own element, so the counters need no lock; they are read after
    // the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 6; ++i) {
                auto frame = factory->CreateFrameUnfilled(PIX_FMT_GRAY8, PhotoSize());
                auto plane = frame->GetPlane(0);
                // Unique to thread and round, since i stays below 16: thread 3 in round 5 writes
                // 53. Pixels overwritten by another worker therefore show up.
                auto const value = static_cast<std::uint8_t>(16 * t + i);
                for (int y = 0; y < plane.rows; ++y)
                    std::memset(plane.data + y * plane.stride, value, static_cast<std::size_t>(plane.rowBytes));
                std::this_thread::yield();
                if (!AllBytes(SP<Proc::IDataVideo const>(frame)->GetPlane(0), value))
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}
