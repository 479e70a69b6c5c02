/*
 * Turns a thumbnail frame into one flat byte vector and builds a new frame from such a vector.
 * Writing puts down a 12-byte header and appends the planes one after another; reading checks the
 * header against the known formats and the blob's length before it asks the frame factory for a
 * frame, then fills the planes in the same order. Both directions share the helpers for plane size
 * and padding, so a change to the layout has to be made on both sides at once.
 */
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/ThumbnailBlob.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Velmora/Exception.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace Kelvor::Brisken {

namespace {

// Three 4-byte fields: the format code at offset 0, the width at 4, the height at 8. The pixels
// start right behind them.
constexpr std::size_t HEADER_SIZE = 12;

void AppendUint32(std::vector<unsigned char>& blob, std::uint32_t value)
{
    // Lowest byte first, whatever the byte order of the machine: 300 is 0x12C and becomes 2C 01 00
    // 00.
    for (int shift = 0; shift < 32; shift += 8)
        blob.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// Checks no bounds: four bytes must exist from the offset on. Uint8ToIDataVideo ensures this by
// refusing blobs shorter than HEADER_SIZE before it reads a field.
std::uint32_t ReadUint32(std::vector<unsigned char> const& blob, std::size_t offset)
{
    std::uint32_t value = 0;
    // The reverse of AppendUint32: 2C 01 00 00 gives 44 + 1 * 256 = 300. The cast comes before the
    // shift so that the top byte is shifted as an unsigned value.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(blob[offset + i]) << (8 * i);
    return value;
}

[[noreturn]] void Refuse(std::string const& why)
{
    VELMORA_THROW(Core::CoreException, "The stored thumbnail is corrupt: " + why);
}

// The address of the plane's first byte in memory: row 0, or the last row of a bottom-up plane.
template <class Plane>
auto LowestAddress(Plane const& plane)
{
    return plane.stride < 0 ? plane.GetOffsetPtr(0, plane.rows - 1) : plane.GetOffsetPtr(0, 0);
}

template <class Plane>
bool IsUnpadded(Plane const& plane)
{
    // Equal sizes mean that the rows adjoin in memory without gaps, so the whole plane can be
    // copied as one block.
    return std::llabs(static_cast<long long>(plane.stride)) == plane.rowBytes;
}

template <class Plane>
std::size_t PlaneSize(Plane const& plane)
{
    return static_cast<std::size_t>(plane.rows) * static_cast<std::size_t>(plane.rowBytes);
}

// The bytes that the header promises, worked out from the format before any frame is made.
unsigned long long ExpectedPlaneBytes(PixFmtDescription const& description, std::uint32_t width, std::uint32_t height)
{
    unsigned long long total = 0;
    // A plane 4 pixels wide and 2 high at 4 bytes per pixel adds 4 * 4 * 2 = 32. The casts to int
    // need a width and height within the int32 range, which the caller checks first.
    for (int i = 0; i < description.planeCount; ++i)
        total += static_cast<unsigned long long>(description.PlaneWidth(i, static_cast<int>(width))) *
                 static_cast<unsigned long long>(description.bytesPerPixel[i]) *
                 static_cast<unsigned long long>(description.PlaneHeight(i, static_cast<int>(height)));
    return total;
}

} // namespace

std::vector<unsigned char> IDataVideoToUint8(SP<Proc::IDataVideo> const& frame)
{
    if (!frame)
        VELMORA_THROW(Core::CoreException, "A thumbnail without a frame cannot be stored");
    Proc::IDataVideo const& source = *frame;
    Conf::FrameInfo const info = source.GetFrameInfo();
    PixFmt const format = source.GetPixelFormat();
    std::vector<unsigned char> blob;
    AppendUint32(blob, static_cast<std::uint32_t>(format));
    AppendUint32(blob, info.width);
    AppendUint32(blob, info.height);

    PixFmtDescription const* description = PixFmtDescription::Find(format);
    if (!description)
        VELMORA_THROW(Core::CoreException, "A thumbnail of pixel format " + std::to_string(format) +
                                               " cannot be stored: the format is not known");
    for (int i = 0; i < description->planeCount; ++i) {
        Proc::PlaneConst const plane = source.GetPlane(static_cast<std::size_t>(i));
        blob.reserve(blob.size() + PlaneSize(plane));
        if (IsUnpadded(plane)) {
            auto const* begin = LowestAddress(plane);
            blob.insert(blob.end(), begin, begin + PlaneSize(plane));
            continue;
        }
        // With padding only rowBytes of each row are taken: at a stride of 64 and 60 bytes a row,
        // the last 4 bytes of the stride stay out of the blob.
        for (int row = 0; row < plane.rows; ++row) {
            auto const* begin = plane.GetOffsetPtr(0, row);
            blob.insert(blob.end(), begin, begin + plane.rowBytes);
        }
    }
    return blob;
}

SP<Proc::IDataVideo> Uint8ToIDataVideo(std::vector<unsigned char> const& blob)
{
    // An empty blob counts as no thumbnail rather than as a corrupt one, so it gives null without
    // an exception.
    if (blob.empty())
        return {};
    // Must come before the field reads and before the subtractions of HEADER_SIZE below, which are
    // unsigned and would wrap for a shorter blob.
    if (blob.size() < HEADER_SIZE)
        Refuse(std::to_string(blob.size()) + " bytes are too few for its header");
    auto const code = static_cast<std::int32_t>(ReadUint32(blob, 0));
    std::uint32_t const width = ReadUint32(blob, 4);
    std::uint32_t const height = ReadUint32(blob, 8);
    PixFmtDescription const* description = PixFmtDescription::Find(static_cast<PixFmt>(code));
    if (!description)
        Refuse("pixel format " + std::to_string(code) + " is not known");
    auto const limit = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (width > limit || height > limit)
        Refuse("its size " + std::to_string(width) + " x " + std::to_string(height) + " is beyond any frame");
    unsigned long long const expected = ExpectedPlaneBytes(*description, width, height);
    // Checked before a frame is made, so a blob that was cut short is refused without creating
    // one. Surplus bytes behind the last plane are accepted and ignored.
    if (expected > blob.size() - HEADER_SIZE)
        Refuse("its header promises " + std::to_string(expected) + " bytes of pixels, it holds " +
               std::to_string(blob.size() - HEADER_SIZE));

    Conf::FrameInfo info;
    info.width = width;
    info.height = height;
    SP<Proc::IDataVideo> frame =
        Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(description->format, info);

    std::size_t position = HEADER_SIZE;
    // Hands out the next bytes of the blob and moves the position past them. The position never
    // exceeds the blob's size, so the subtraction cannot wrap. The check is needed in addition to
    // the one on the header because the sizes asked for here come from the created frame, not from
    // the format description.
    auto take = [&](std::size_t bytes) {
        if (bytes > blob.size() - position)
            Refuse("its planes run past its end");
        unsigned char const* from = blob.data() + position;
        position += bytes;
        return from;
    };
    for (int i = 0; i < description->planeCount; ++i) {
        Proc::Plane const plane = frame->GetPlane(static_cast<std::size_t>(i));
        if (IsUnpadded(plane)) {
            std::size_t const bytes = PlaneSize(plane);
            unsigned char const* from = take(bytes);
            // A plane without bytes has nothing to copy, so memcpy is not called with its
            // addresses.
            if (bytes)
                std::memcpy(LowestAddress(plane), from, bytes);
            continue;
        }
        for (int row = 0; row < plane.rows; ++row) {
            unsigned char const* from = take(static_cast<std::size_t>(plane.rowBytes));
            std::memcpy(plane.GetOffsetPtr(0, row), from, static_cast<std::size_t>(plane.rowBytes));
        }
    }
    return frame;
}

} // namespace Kelvor::Brisken
