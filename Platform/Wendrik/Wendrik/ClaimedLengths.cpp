#include "Wendrik/ClaimedLengths.h"

#include "Velmora/Exception.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>

namespace Kelvor::Media {
namespace {

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Refuse(std::string const& what, std::string const& reason)
{
    VELMORA_THROW(Core::CoreException, what + ": " + reason);
}

bool StartsWith(Bytes const& bytes, char const* magic, std::size_t length, std::size_t at = 0)
{
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
}

std::uint32_t Be32(std::uint8_t const* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::string Mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// The bytes a zlib stream inflates to, counted without keeping them, up to `limit` and one more.
std::uint64_t InflatedSize(std::uint8_t const* data, std::size_t size, std::uint64_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::array<Bytef, 16384> out;
    std::uint64_t total = 0;
    int status = Z_OK;
    while (status == Z_OK && total <= limit) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        total += out.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    return total;
}

// The bytes a PNG text chunk or colour profile takes once read: its text as stored, or what its
// compressed part inflates to (up to `limit` and one more).
std::uint64_t PngAncillaryBytes(std::string const& type, std::uint8_t const* data, std::size_t length,
                                std::uint64_t limit)
{
    if (type == "tEXt")
        return length;
    if (type != "zTXt" && type != "iTXt" && type != "iCCP")
        return 0;
    auto const* end = data + length;
    auto const* keywordEnd = std::find(data, end, std::uint8_t(0));
    if (keywordEnd == end)
        return length;
    auto const* rest = keywordEnd + 1;
    if (type != "iTXt") // then one byte of compression method, and the compressed data
        return rest + 1 < end ? InflatedSize(rest + 1, static_cast<std::size_t>(end - rest - 1), limit) : 0;
    // iTXt: a compression flag and method, a language tag and a translated keyword, then the text.
    if (end - rest < 2)
        return length;
    bool const compressed = rest[0] == 1;
    auto const* language = std::find(rest + 2, end, std::uint8_t(0));
    auto const* text = language == end ? end : std::find(language + 1, end, std::uint8_t(0));
    if (text == end || !compressed)
        return length;
    return InflatedSize(text + 1, static_cast<std::size_t>(end - text - 1), limit);
}

std::string ChunkName(std::uint8_t const* type)
{
    std::string name(reinterpret_cast<char const*>(type), 4);
    for (auto& c : name)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            c = '?';
    return name;
}

void CheckPng(Bytes const& bytes, std::string const& what)
{
    std::uint64_t ancillary = 0;
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        std::uint64_t const length = Be32(&bytes[at]);
        std::string const type = ChunkName(&bytes[at + 4]);
        std::uint64_t const left = bytes.size() - at - 8;
        // The data and its four bytes of checksum.
        if (length > 0x7FFFFFFF || length + 4 > left) {
            if (type == "IDAT")
                return;
            Refuse(what, "the file of " + std::to_string(bytes.size()) + " bytes is damaged: its " + type +
                             " chunk at byte " + std::to_string(at) + " claims " + std::to_string(length) +
                             " bytes, and only " + std::to_string(left) + " follow");
        }
        ancillary += PngAncillaryBytes(type, &bytes[at + 8], static_cast<std::size_t>(length),
                                       MAX_PNG_ANCILLARY_BYTES - std::min(ancillary, MAX_PNG_ANCILLARY_BYTES));
        if (ancillary > MAX_PNG_ANCILLARY_BYTES)
            Refuse(what, "its text and colour profile take more than " + Mebibytes(MAX_PNG_ANCILLARY_BYTES) +
                             " once inflated");
        if (type == "IEND")
            return;
        at += static_cast<std::size_t>(length) + 12;
    }
}

// The first directory of a classic TIFF file, as far as the size of its strips or tiles goes.
struct TiffLayout {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerSample = 1;
    std::uint64_t samplesPerPixel = 1;
    std::uint64_t planar = 1;
    std::uint64_t rowsPerStrip = 0xFFFFFFFF;
    std::uint64_t tileWidth = 0;
    std::uint64_t tileLength = 0;
};

class TiffReader {
public:
    explicit TiffReader(Bytes const& bytes) : m_bytes(bytes), m_little(bytes[0] == 'I') {}

    std::optional<std::uint64_t> Unsigned(std::uint64_t at, unsigned size) const
    {
        if (at + size > m_bytes.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < size; ++i) {
            auto const byte = m_bytes[at + (m_little ? size - 1 - i : i)];
            value = (value << 8) | byte;
        }
        return value;
    }

    // The first value of the directory entry at `entry`, for the unsigned types: SHORT and LONG
    // stored in the entry, or the first of several at the offset it gives.
    std::optional<std::uint64_t> FirstValue(std::uint64_t entry) const
    {
        auto const type = Unsigned(entry + 2, 2);
        auto const count = Unsigned(entry + 4, 4);
        if (!type || !count || *count == 0 || (*type != 3 && *type != 4))
            return std::nullopt;
        unsigned const size = *type == 3 ? 2 : 4;
        if (*count * size <= 4)
            return Unsigned(entry + 8, size);
        auto const offset = Unsigned(entry + 8, 4);
        return offset ? Unsigned(*offset, size) : std::nullopt;
    }

    std::optional<TiffLayout> FirstDirectory() const
    {
        auto const directory = Unsigned(4, 4);
        auto const entries = directory ? Unsigned(*directory, 2) : std::nullopt;
        if (!entries)
            return std::nullopt;
        TiffLayout layout;
        for (std::uint64_t i = 0; i < *entries; ++i) {
            std::uint64_t const entry = *directory + 2 + 12 * i;
            auto const tag = Unsigned(entry, 2);
            auto const value = FirstValue(entry);
            if (!tag)
                return std::nullopt;
            if (value)
                Set(layout, *tag, *value);
        }
        return layout;
    }

private:
    static void Set(TiffLayout& layout, std::uint64_t tag, std::uint64_t value)
    {
        switch (tag) {
        case 256:
            layout.width = value;
            break;
        case 257:
            layout.height = value;
            break;
        case 258:
            layout.bitsPerSample = value;
            break;
        case 277:
            layout.samplesPerPixel = value;
            break;
        case 278:
            layout.rowsPerStrip = value;
            break;
        case 284:
            layout.planar = value;
            break;
        case 322:
            layout.tileWidth = value;
            break;
        case 323:
            layout.tileLength = value;
            break;
        default:
            break;
        }
    }

    Bytes const& m_bytes;
    bool m_little;
};

// libtiff decodes a strip or a tile whole into a buffer of its own, whose size the file's tags set:
// a tile far larger than the image, or thousands of samples a pixel, make that buffer far larger
// than the picture while a few compressed bytes fill it.
void CheckTiff(Bytes const& bytes, std::string const& what)
{
    auto const layout = TiffReader(bytes).FirstDirectory();
    if (!layout || layout->width == 0 || layout->height == 0)
        return;
    bool const tiled = layout->tileWidth > 0 && layout->tileLength > 0;
    auto const width = tiled ? layout->tileWidth : layout->width;
    auto const rows = tiled ? layout->tileLength : std::min(layout->rowsPerStrip, layout->height);
    auto const samples = layout->planar == 2 ? 1 : layout->samplesPerPixel;
    using Wide = unsigned __int128;
    Wide const chunkBytes = (Wide(width) * samples * layout->bitsPerSample + 7) / 8 * rows;
    Wide const limit = std::max<Wide>(Wide(16) << 20, Wide(16) * layout->width * layout->height);
    if (chunkBytes <= limit)
        return;
    Refuse(what, std::string("each of its ") + (tiled ? "tiles" : "strips") + " (" + std::to_string(width) + " x " +
                     std::to_string(rows) + " pixels of " + std::to_string(samples) + " x " +
                     std::to_string(layout->bitsPerSample) + " bits) decodes to more than its image of " +
                     std::to_string(layout->width) + " x " + std::to_string(layout->height) + " pixels can take");
}

char const* QtFormatOf(Bytes const& bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
        return "png";
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
        return "gif";
    if (StartsWith(bytes, "BM", 2))
        return "bmp";
    if (StartsWith(bytes, "RIFF", 4) && StartsWith(bytes, "WEBP", 4, 8))
        return "webp";
    if (StartsWith(bytes, "II*\0", 4) || StartsWith(bytes, "MM\0*", 4))
        return "tiff";
    return nullptr;
}

} // namespace

char const* CheckClaimedLengths(std::vector<std::uint8_t> const& bytes, std::string const& what)
{
    auto const* format = QtFormatOf(bytes);
    if (!format)
        Refuse(what, "not a PNG, GIF, BMP, WebP or TIFF image");
    if (std::strcmp(format, "png") == 0)
        CheckPng(bytes, what);
    if (std::strcmp(format, "tiff") == 0)
        CheckTiff(bytes, what);
    return format;
}

} // namespace Kelvor::Media
