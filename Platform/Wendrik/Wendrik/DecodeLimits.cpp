#include "Wendrik/DecodeLimits.h"

#include "Trivane/IFactoryDataVideo.h"
#include "Velmora/Exception.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace Kelvor::Media {
namespace {

std::atomic<std::uint64_t> g_maxBytes{512ull << 20};

// Buffers of a mebibyte and more come from the system and go back to it when freed, so that what a decode
// frees is given back. glibc would otherwise raise that threshold to the size of each large buffer freed (up
// to 32 MiB), and the planes of the next decodes (a HEIC's tiles, LibRaw's buffers), freed on many threads,
// would stay in its arenas: a program that had decoded two 25 MP HEICs kept some 500 MiB it no longer used.
[[maybe_unused]] bool const g_largeBuffersReturned = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

// Shares are granted in the order they are asked: each waiting decode draws a ticket and is served
// only when every ticket before it has been, so a large share is not passed over forever by small ones.
struct InFlight {
    std::mutex mutex;
    std::condition_variable released;
    std::uint64_t bytes = 0;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
};

InFlight& Flight()
{
    static InFlight flight;
    return flight;
}

// A thread that already holds a share never waits for more: it would wait for itself.
thread_local int t_held = 0;
thread_local bool t_reduced = false;
thread_local std::uint64_t t_largestShare = 0;

// Exact even for forged sizes near 2^32 x 2^32, which overflow 64 bits.
unsigned __int128 BytesOf(DecodeSize const& size)
{
    return static_cast<unsigned __int128>(size.width) * size.height * size.channels * size.bytesPerSample;
}

std::string Describe(DecodeSize const& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels of " +
           std::to_string(size.channels) + " x " + std::to_string(size.bytesPerSample) + " bytes";
}

} // namespace

std::uint64_t GetMaxDecodeBytes()
{
    return g_maxBytes.load();
}

void SetMaxDecodeBytes(std::uint64_t bytes)
{
    g_maxBytes.store(bytes);
    Flight().released.notify_all();
}

bool FitsInOneFrame(std::uint64_t width, std::uint64_t height)
{
    return BytesOf({width, height, 4, 1}) <= MAX_FRAME_BYTES;
}

void CheckDecodeSize(DecodeSize const& size, std::string const& what)
{
    if (size.width == 0 || size.height == 0)
        VELMORA_THROW(Core::CoreException, what + ": the image has no pixels");
    auto const budget = GetMaxDecodeBytes();
    if (BytesOf(size) > budget)
        BOOST_THROW_EXCEPTION(
            AddStack(Core::CoreException()
                     << TagDescription(what + ": the image claims " + Describe(size) +
                                       ", more than the decode budget of " + std::to_string(budget) + " bytes")
                     << TagRefusedSize(RefusedSize{size.width, size.height})));
}

DecodeReservation::DecodeReservation(std::uint64_t bytes, std::string const& what) : m_bytes(bytes)
{
    auto& flight = Flight();
    std::unique_lock<std::mutex> lock(flight.mutex);
    if (bytes > GetMaxDecodeBytes())
        VELMORA_THROW(Core::CoreException, what + ": the decode needs " + std::to_string(bytes) +
                                               " bytes, more than the decode budget of " +
                                               std::to_string(GetMaxDecodeBytes()) + " bytes");
    if (t_held == 0) {
        auto const ticket = flight.nextTicket++;
        flight.released.wait(lock, [&] {
            return ticket == flight.serving && (flight.bytes == 0 || flight.bytes + bytes <= GetMaxDecodeBytes());
        });
        ++flight.serving;
    }
    flight.bytes += bytes;
    ++t_held;
    t_largestShare = std::max(t_largestShare, bytes);
    auto const held = flight.bytes + Proc::GetFrameBytesInUse();
    auto const room = held < GetMaxDecodeBytes() ? GetMaxDecodeBytes() - held : 0;
    lock.unlock();
    // The memory of freed frames that is kept for reuse is held as much as a decode's: what does not fit
    // beside the decodes in flight and the frames alive (working copies, a shown photo) is given back
    // before this one allocates.
    if (Proc::GetKeptFrameBytes() > room)
        Proc::TrimKeptFrames(static_cast<std::size_t>(room));
    // The next ticket may fit beside this share.
    flight.released.notify_all();
}

DecodeReservation::~DecodeReservation()
{
    auto& flight = Flight();
    {
        std::lock_guard<std::mutex> lock(flight.mutex);
        flight.bytes -= m_bytes;
        --t_held;
    }
    flight.released.notify_all();
}

std::uint64_t GetDecodeBytesInFlight()
{
    std::lock_guard<std::mutex> lock(Flight().mutex);
    return Flight().bytes;
}

void NoteReducedDecode()
{
    t_reduced = true;
}

std::uint64_t TakeLargestDecodeShare()
{
    return std::exchange(t_largestShare, 0);
}

bool TakeReducedDecode()
{
    bool const reduced = t_reduced;
    t_reduced = false;
    return reduced;
}

} // namespace Kelvor::Media
