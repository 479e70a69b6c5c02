#pragma once

#include <boost/exception/info.hpp>

#include <cstdint>
#include <string>

namespace Kelvor::Media {

// The process-wide budget of decoded pixels: the most bytes that the decodes in flight, together,
// may hold for their pixels and the copies made of them. 512 MiB unless set.
std::uint64_t GetMaxDecodeBytes();
void SetMaxDecodeBytes(std::uint64_t bytes);

// The most bytes one full-size frame may take (Qt 5's images and our planes count bytes in int).
// An image beyond it cannot be shown or edited at full size by any decoder here.
constexpr std::uint64_t MAX_FRAME_BYTES = 0x7FFFFFFFull;
// Whether a frame of `width` x `height` pixels of four bytes fits MAX_FRAME_BYTES.
bool FitsInOneFrame(std::uint64_t width, std::uint64_t height);

// What a decoder is about to hold for an image, read from its header.
struct DecodeSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint32_t channels = 0;
    std::uint32_t bytesPerSample = 1;
};

// The size in pixels that an image's header claims, beside the description of a decode refused only
// for its size (its decode would pass the budget), so that a message can say the photo is too large.
struct RefusedSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};
using TagRefusedSize = boost::error_info<struct TagRefusedSize_, RefusedSize>;

// Throws Core::CoreException naming `what` when the image has no pixels or needs more than the
// budget (then with TagRefusedSize). Decoders call it before they allocate anything that grows with the image.
void CheckDecodeSize(DecodeSize const& size, std::string const& what);

// The bytes that a converter's copy of a decoded frame takes a pixel (four-channel RGBA, the widest
// working format), which a decode reserves beside its own buffers.
constexpr std::uint32_t CONVERTER_BYTES_PER_PIXEL = 4;

// Holds a share of the budget while a decode runs. Waits while the decodes in flight on other threads
// hold so much that this one would pass the budget, and while shares asked before it still wait: shares are
// granted in the order asked, so a large one waits only for those before it. Once granted, the memory of
// freed frames kept for reuse (Proc::GetKeptFrameBytes) is trimmed to what fits beside the shares in
// flight and the frames alive (Proc::GetFrameBytesInUse). A share larger than the whole budget is refused with Core::CoreException naming `what`
// (decoders reduce or refuse before they reserve).
class DecodeReservation {
public:
    DecodeReservation(std::uint64_t bytes, std::string const& what);
    ~DecodeReservation();
    DecodeReservation(DecodeReservation const&) = delete;
    DecodeReservation& operator=(DecodeReservation const&) = delete;

private:
    std::uint64_t m_bytes;
};

// The bytes the decodes in flight hold now.
std::uint64_t GetDecodeBytesInFlight();

// A decoder that reduced a full-size request says so on its thread; the caller asks once afterwards
// (the answer is reset by asking), so that a reduced photo is never written back as the original.
void NoteReducedDecode();
bool TakeReducedDecode();

// The largest share a decode on this thread has held since the last call (which resets it): what a
// caller asks to know how costly the decode it just made was.
std::uint64_t TakeLargestDecodeShare();

} // namespace Kelvor::Media
