/*
 * Implements video frames as a list of plane buffers plus a region that says which part of them
 * the frame shows. A new frame gets its planes through MakeBuffer and Allocate, which takes large
 * ones from LargeBlocks and small ones from the C heap. Shared clones hold the same buffers but
 * their own region, and View turns that region into pointers for whoever reads or writes pixels.
 * When the last holder of a large buffer lets go, its block returns to LargeBlocks, whose mutex
 * lets frames be made and dropped on several threads.
 */
#include "Trivane/DataVideoTools.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/ProcException.h"

#include "Fenwarp/PixFmtDescription.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace Kelvor::Proc {
namespace {

constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
// Freed blocks kept for reuse, at most this many bytes in all.
constexpr std::size_t KEPT_BYTES = std::size_t(320) << 20;

// Memory for photo-sized planes, in whole huge pages. Freed blocks are kept for the next planes that fit in
// them: a fresh block must be faulted in and zeroed by the system, which took longer than the effects' own
// work on its pixels, and an effect chain makes and drops many frames of one size.
class LargeBlocks {
public:
    static LargeBlocks& Instance()
    {
        // Never destroyed: frames may outlive every static object.
        static auto* const blocks = new LargeBlocks;
        return *blocks;
    }

    // Rounds up to whole huge pages, so 5 MiB becomes 6 MiB; aligned_alloc in Take relies on a
    // multiple of its alignment.
    static std::size_t Rounded(std::size_t bytes) { return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE; }

    // A block of at least `size` bytes (a multiple of HUGE_PAGE) with its real size, or null.
    std::pair<void*, std::size_t> Take(std::size_t size)
    {
        {
            std::lock_guard<std::mutex> const lock(m_mutex);
            // Picks the smallest kept block that is large enough: with 8, 12 and 30 MiB kept, a
            // request for 10 gets the 12. The block is not split, so its real size goes back to
            // the caller.
            auto best = m_kept.end();
            for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
                if (it->second >= size && (best == m_kept.end() || it->second < best->second))
                    best = it;
            if (best != m_kept.end()) {
                // Copied out first, as erasing the entry invalidates the iterator.
                auto const block = *best;
                m_kept.erase(best);
                m_keptBytes -= block.second;
                m_usedBytes += block.second;
                return block;
            }
        }
        // Runs outside the lock, so other threads need not wait for the system.
        void* memory = std::aligned_alloc(HUGE_PAGE, size);
        if (!memory)
            return {nullptr, size};
#if defined(MADV_HUGEPAGE)
        // Only advice to the kernel: the block is usable whether or not it is followed, so the
        // result is not looked at.
        madvise(memory, size, MADV_HUGEPAGE);
#endif
        std::lock_guard<std::mutex> const lock(m_mutex);
        m_usedBytes += size;
        return {memory, size};
    }

    // Takes back a block with the size that Take returned, not the one asked for, or the byte
    // counts would drift. With 300 MiB kept, a block of 20 still fits the limit of 320, while one
    // of 22 is freed.
    void Give(void* memory, std::size_t size)
    {
        {
            std::lock_guard<std::mutex> const lock(m_mutex);
            m_usedBytes -= size;
            if (m_keptBytes + size <= KEPT_BYTES) {
                m_kept.emplace_back(memory, size);
                m_keptBytes += size;
                return;
            }
        }
        std::free(memory);
    }

    std::size_t KeptBytes()
    {
        std::lock_guard<std::mutex> const lock(m_mutex);
        return m_keptBytes;
    }

    // Counts only blocks handed out here, at their full size; planes under 4 MiB come from the C
    // heap and do not show.
    std::size_t UsedBytes()
    {
        std::lock_guard<std::mutex> const lock(m_mutex);
        return m_usedBytes;
    }

    // Frees kept blocks, the largest first, until at most `bytes` are kept.
    void Trim(std::size_t bytes)
    {
        // Blocks are gathered under the lock and freed after it, which keeps the locked part
        // short.
        std::vector<void*> freed;
        {
            std::lock_guard<std::mutex> const lock(m_mutex);
            // Ascending order puts the largest block at the back, where it is cheap to remove.
            // With 4, 10 and 30 MiB kept, trimming to 20 drops the 30 and stops at 14; trimming to
            // 0 empties the list.
            std::sort(m_kept.begin(), m_kept.end(), [](auto const& a, auto const& b) { return a.second < b.second; });
            while (m_keptBytes > bytes && !m_kept.empty()) {
                freed.push_back(m_kept.back().first);
                m_keptBytes -= m_kept.back().second;
                m_kept.pop_back();
            }
        }
        for (void* memory : freed)
            std::free(memory);
    }

private:
    // Guards the three members below; every method that touches them takes it.
    std::mutex m_mutex;
    std::vector<std::pair<void*, std::size_t>> m_kept;
    std::size_t m_keptBytes = 0;
    std::size_t m_usedBytes = 0; // in the frames alive
};

// Plane memory, zeroed or left as it comes (for planes about to be written in full). Never null, even for an
// empty plane.
std::shared_ptr<std::uint8_t> Allocate(std::size_t size, bool zeroed)
{
    // At least one byte is asked for, so an empty plane still has a pointer; View reads a null one
    // as a plane that does not exist.
    std::size_t const bytes = std::max<std::size_t>(size, 1);
    if (bytes >= 2 * HUGE_PAGE) {
        auto const [memory, real] = LargeBlocks::Instance().Take(LargeBlocks::Rounded(bytes));
        if (!memory)
            throw std::bad_alloc();
        // A reused block still holds an earlier frame's pixels, so it has to be cleared here. Only
        // the bytes asked for are, not the rest of the block.
        if (zeroed)
            std::memset(memory, 0, bytes);
        // The deleter needs the block's real size, which may be above the rounded request. It is a
        // plain copy because lambdas cannot capture a structured binding before C++20.
        std::size_t const kept = real;
        return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(memory),
                                             [kept](std::uint8_t* p) { LargeBlocks::Instance().Give(p, kept); });
    }
    void* memory = zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
    return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(memory), [](std::uint8_t* p) { std::free(p); });
}

// One plane's memory, shared between frames made with CloneShared.
struct PlaneBuffer {
    // Copying a PlaneBuffer copies this pointer and not the pixels; the memory is released with
    // its last holder.
    std::shared_ptr<std::uint8_t> bytes;
    std::ptrdiff_t stride = 0;
    int bytesPerPixel = 1;
    int width = 0; // pixels of the whole buffer
    int height = 0;
    int shiftW = 0; // how the plane scales against the frame's size
    int shiftH = 0;
    bool fixedSize = false; // a palette: never cut by a region
};

// Rows lie without padding: 101 pixels of 3 bytes give a stride of 303. The sizes are widened
// before they are multiplied, so a large plane does not overflow an int.
PlaneBuffer MakeBuffer(int width, int height, int bytesPerPixel, int shiftW, int shiftH, bool fixedSize, bool zeroed)
{
    PlaneBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.bytesPerPixel = bytesPerPixel;
    buffer.stride = static_cast<std::ptrdiff_t>(width) * bytesPerPixel;
    buffer.shiftW = shiftW;
    buffer.shiftH = shiftH;
    buffer.fixedSize = fixedSize;
    buffer.bytes = Allocate(static_cast<std::size_t>(buffer.stride) * static_cast<std::size_t>(height), zeroed);
    return buffer;
}

// m_info holds the size of the visible region, not of the buffers, and m_regionX and m_regionY say
// where it starts in them. The planes of the pixel format come first in m_planes, extra planes
// after them.
class DataVideo final : public RefCounted<IDataVideo> {
public:
    DataVideo(PixFmt format, Conf::FrameInfo const& info, bool zeroed) : m_format(format), m_info(info)
    {
        // The one place where an unknown format is caught; the other methods use the description
        // unchecked because a frame cannot exist without one.
        auto const* d = PixFmtDescription::Find(format);
        if (!d)
            VELMORA_THROW(ProcException, "Unknown pixel format " + std::to_string(format));
        int const w = static_cast<int>(info.width);
        int const h = static_cast<int>(info.height);
        for (int i = 0; i < d->planeCount; ++i) {
            // Only planes 1 and 2 of a planar YUV format are scaled down; luma and a fourth plane
            // keep the frame's size.
            bool const chroma = d->isPlanarYuv && (i == 1 || i == 2);
            bool const palette = d->hasPalette && i == 1;
            m_planes.push_back(MakeBuffer(d->PlaneWidth(i, w), d->PlaneHeight(i, h), d->bytesPerPixel[i],
                                          chroma ? d->log2ChromaW : 0, chroma ? d->log2ChromaH : 0, palette, zeroed));
        }
    }

    std::int64_t GetAttribute(int index) const override { return m_attributes[Index(index)]; }
    void SetAttribute(int index, std::int64_t value) override { m_attributes[Index(index)] = value; }
    Conf::FrameInfo GetFrameInfo() const override { return m_info; }
    PixFmt GetPixelFormat() const override { return m_format; }
    std::size_t GetPlaneCount() const override { return m_planes.size(); }

    Plane GetPlane(std::size_t index) override
    {
        auto view = View(index);
        // Dropping const is allowed since the buffer itself is writable. Writing through it also
        // changes the frames that share the buffer.
        return Plane{const_cast<std::uint8_t*>(view.data), view.stride, view.rowBytes, view.rows, view.bytesPerPixel};
    }

    PlaneConst GetPlane(std::size_t index) const override { return View(index); }

    void SetExtraPlane(std::size_t index, PlaneConst const& plane) override
    {
        if (index < static_cast<std::size_t>(PixFmtDescription::Find(m_format)->planeCount))
            VELMORA_THROW(ProcException, "Plane " + std::to_string(index) + " is not an extra plane");
        // Sized like the whole buffer of plane 0, so that a frame restricted to a region reads its extra plane
        // at the same offsets as its other planes.
        int const width = m_planes.front().width;
        int const height = m_planes.front().height;
        // Zeroed unless the copy below writes every byte of it.
        bool const covers = m_regionX == 0 && m_regionY == 0 && static_cast<int>(m_info.width) >= width &&
                            static_cast<int>(m_info.height) >= height && plane.rows >= height &&
                            plane.rowBytes >= width * plane.bytesPerPixel;
        auto buffer = MakeBuffer(width, height, plane.bytesPerPixel, 0, 0, false, !covers);
        // Slots skipped on the way to the index have no memory, and asking for such a plane
        // throws.
        if (m_planes.size() <= index)
            m_planes.resize(index + 1);
        // The slot gets a new buffer instead of being overwritten, so clones that share an earlier
        // extra plane keep theirs.
        m_planes[index] = buffer;
        // The target is the region's part of the new buffer: with a region starting at (100, 50),
        // the plane's first pixel lands there and what lies outside the region stays zero.
        CopyPlane(plane, GetPlane(index));
    }

    SP<IDataVideo> Clone(int mode) const override
    {
        // The copy shares the buffers and takes over region and attributes. CloneShared stops
        // there; with other modes Compact then gives it its own memory.
        SP<DataVideo> copy(new DataVideo(*this));
        if (mode == CloneShared)
            return copy;
        copy->Compact();
        return copy;
    }

    // Narrows what the frame shows without touching pixels. Coordinates count from the current
    // region, so (10, 10) followed by (5, 5) starts at (15, 15) in the buffer, and a region can
    // never grow back.
    void SetRegion(int x, int y, int width, int height) override
    {
        if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > static_cast<int>(m_info.width) ||
            y + height > static_cast<int>(m_info.height))
            VELMORA_THROW(ProcException, "Region lies outside the frame");
        m_regionX += x;
        m_regionY += y;
        m_info.width = static_cast<std::uint32_t>(width);
        m_info.height = static_cast<std::uint32_t>(height);
    }

    void Fill(Color const& color) override;

private:
    DataVideo(DataVideo const&) = default;

    static int Index(int index)
    {
        if (index != 0 && index != 1)
            VELMORA_THROW(ProcException, "A frame carries attributes 0 and 1 only");
        return index;
    }

    PlaneConst View(std::size_t index) const
    {
        if (index >= m_planes.size() || !m_planes[index].bytes)
            VELMORA_THROW(ProcException, "The frame has no plane " + std::to_string(index));
        auto const& b = m_planes[index];
        PlaneConst view;
        view.bytesPerPixel = b.bytesPerPixel;
        view.stride = b.stride;
        // A palette is indexed by pixel values and not by position, so the region does not apply
        // to it.
        if (b.fixedSize) {
            view.data = b.bytes.get();
            view.rowBytes = b.width * b.bytesPerPixel;
            view.rows = b.height;
            return view;
        }
        int const x = m_regionX >> b.shiftW;
        int const y = m_regionY >> b.shiftH;
        // Negating before and after the shift rounds up: a region 5 wide needs 3 chroma columns at
        // a shift of 1, where a plain shift would give 2 and lose the last. The start is rounded
        // down instead.
        int const w = -((-static_cast<int>(m_info.width)) >> b.shiftW);
        int const h = -((-static_cast<int>(m_info.height)) >> b.shiftH);
        view.data = b.bytes.get() + y * b.stride + x * b.bytesPerPixel;
        // The rounded size is held to what the buffer still has to the right of and below the
        // start.
        view.rowBytes = std::min(w, b.width - x) * b.bytesPerPixel;
        view.rows = std::min(h, b.height - y);
        return view;
    }

    // Gives the frame memory of its own that holds exactly its region.
    void Compact()
    {
        // Built aside, because View reads the old buffers and the old region until the last plane
        // is copied.
        std::vector<PlaneBuffer> planes;
        for (std::size_t i = 0; i < m_planes.size(); ++i) {
            auto const view = View(i);
            auto const& old = m_planes[i];
            auto buffer =
                MakeBuffer(view.Width(), view.rows, old.bytesPerPixel, old.shiftW, old.shiftH, old.fixedSize, false);
            // Fills every byte of the new buffer, whose rows are exactly as long as the view's, so
            // it did not need zeroing.
            CopyPlane(view, Plane{buffer.bytes.get(), buffer.stride, view.rowBytes, view.rows, view.bytesPerPixel});
            planes.push_back(buffer);
        }
        m_planes = std::move(planes);
        // The new buffers begin at the region's corner; keeping the old offset would apply it
        // twice. The size in m_info is already right.
        m_regionX = 0;
        m_regionY = 0;
    }

    PixFmt m_format;
    Conf::FrameInfo m_info;
    std::vector<PlaneBuffer> m_planes;
    int m_regionX = 0;
    int m_regionY = 0;
    std::int64_t m_attributes[2] = {0, 0};
};

// Repeats one pixel of the given byte count over the plane, row by row because the stride may be
// longer than the visible row. A remainder too short for a whole pixel is left alone.
void FillPlane(Plane const& plane, std::uint8_t const* pixel, int bytes)
{
    for (int y = 0; y < plane.rows; ++y) {
        auto* row = plane.data + y * plane.stride;
        for (int x = 0; x + bytes <= plane.rowBytes; x += bytes)
            std::memcpy(row + x, pixel, bytes);
    }
}

// Colours the visible region in the terms of the format: one value per plane, one grey, a palette
// entry, or a packed pixel. Extra planes are not touched.
void DataVideo::Fill(Color const& color)
{
    auto const* d = PixFmtDescription::Find(m_format);
    if (d->isPlanarYuv) {
        // Indexed by plane, so a format of three planes never reaches the alpha. Opaque white
        // becomes 235, 128, 128.
        std::uint8_t const values[4] = {color.y(), color.u(), color.v(), color.a};
        for (int i = 0; i < d->planeCount; ++i)
            FillPlane(GetPlane(i), &values[i], 1);
        return;
    }
    if (m_format == PIX_FMT_GRAY8) {
        // Full-range grey, unlike Color::y(): the weights add up to 1000 and the 500 rounds, so
        // white gives 255 and pure red (76245 + 500) / 1000 = 76.
        std::uint8_t const luma =
            static_cast<std::uint8_t>((color.r * 299 + color.g * 587 + color.b * 114 + 500) / 1000);
        FillPlane(GetPlane(0), &luma, 1);
        return;
    }
    if (d->hasPalette) {
        auto palette = GetPlane(1);
        // Entry 0 takes the colour and the pixels are set to index 0; the other entries stay as
        // they are.
        std::uint8_t const entry[4] = {color.r, color.g, color.b, color.a};
        std::memcpy(palette.data, entry, 4);
        std::uint8_t const zero = 0;
        FillPlane(GetPlane(0), &zero, 1);
        return;
    }
    std::uint8_t pixel[4] = {0, 0, 0, 0};
    // The description says at which byte each channel sits, and a negative alpha means there is
    // none. A byte no channel claims stays 0.
    pixel[d->red] = color.r;
    pixel[d->green] = color.g;
    pixel[d->blue] = color.b;
    if (d->alpha >= 0)
        pixel[d->alpha] = color.a;
    FillPlane(GetPlane(0), pixel, d->bytesPerPixel[0]);
}

class FactoryDataVideo final : public RefCounted<IFactoryDataVideo> {
public:
    SP<IDataVideo> CreateFrame(PixFmt format, Conf::FrameInfo const& info) const override
    {
        return SP<IDataVideo>(new DataVideo(format, info, true));
    }
    // Leaves the planes as the memory comes, possibly with an earlier frame's pixels, so the
    // caller must write them in full before reading.
    SP<IDataVideo> CreateFrameUnfilled(PixFmt format, Conf::FrameInfo const& info) const override
    {
        return SP<IDataVideo>(new DataVideo(format, info, false));
    }
};

} // namespace

SP<IFactoryDataVideo const> IFactoryDataVideo::Default()
{
    // Created on the first call, which the language makes thread-safe, and shared by all callers.
    static SP<IFactoryDataVideo const> const factory(new FactoryDataVideo);
    return factory;
}

std::size_t GetKeptFrameBytes()
{
    return LargeBlocks::Instance().KeptBytes();
}

std::size_t GetFrameBytesInUse()
{
    return LargeBlocks::Instance().UsedBytes();
}

// Affects only freed blocks waiting for reuse, never the memory of living frames; 0 gives them all
// back.
void TrimKeptFrames(std::size_t bytes)
{
    LargeBlocks::Instance().Trim(bytes);
}

// Copies row by row, as the strides may differ. The two areas must not overlap, since memcpy does
// not allow it.
void CopyPlane(PlaneConst const& source, Plane const& target)
{
    int const rows = std::min(source.rows, target.rows);
    int const bytes = std::min(source.rowBytes, target.rowBytes);
    for (int y = 0; y < rows; ++y)
        std::memcpy(target.data + y * target.stride, source.data + y * source.stride, bytes);
}

// What would stick out on the right or below is cut: a source 50 wide placed at x = 80 in a target
// 100 wide copies 20 columns. Extra planes are not copied.
void CopyDataVideo(SP<IDataVideo const> const& source, SP<IDataVideo> const& target, int x, int y)
{
    if (source->GetPixelFormat() != target->GetPixelFormat())
        VELMORA_THROW(ProcException, "Frames of different pixel formats cannot be copied into each other");
    auto const* d = PixFmtDescription::Find(source->GetPixelFormat());
    for (int i = 0; i < d->planeCount; ++i) {
        // A palette has no position, so it is copied from its start wherever the frame is placed.
        if (d->hasPalette && i == 1) {
            CopyPlane(source->GetPlane(i), target->GetPlane(i));
            continue;
        }
        bool const chroma = d->isPlanarYuv && (i == 1 || i == 2);
        // The position is scaled down like the plane and rounded down: x = 5 becomes chroma column
        // 2 at a shift of 1.
        int const px = chroma ? x >> d->log2ChromaW : x;
        int const py = chroma ? y >> d->log2ChromaH : y;
        auto const to = target->GetPlane(i);
        // Nothing of this plane would fall inside the target, and the subplane below would have no
        // width or height left.
        if (px >= to.Width() || py >= to.rows)
            continue;
        CopyPlane(source->GetPlane(i), to.MakeSubplane(px, py, to.Width() - px, to.rows - py));
    }
}

// A null frame counts as having no planes; extra planes are included in the count.
std::size_t GetPlanesCount(SP<IDataVideo const> const& frame)
{
    return frame ? frame->GetPlaneCount() : 0;
}

} // namespace Kelvor::Proc
