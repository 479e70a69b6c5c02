/*
 * Opens an encoded image from a file or from memory and reports its container, its format and its
 * bytes. The two open functions wrap the input in a Source and hand it to a StreamRaw, whose
 * constructor reads the first 4096 bytes and names the container from them or from the path's
 * extension. The format and the full bytes are worked out on first request and then cached. Probe
 * chooses a header parser by container: some need only the first bytes, JPEG walks on through the
 * Source, and the rest go to libheif, LibRaw or Qt. A header that cannot be parsed gives a null
 * format, while a file that cannot be opened throws.
 */
#include "Wendrik/OpenStream.h"

#include "AmbrelInt/FormatHelper.h"
#include "Fenwarp/IFormatCodecVideo.h"
#include "Velmora/Exception.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <libheif/heif.h>
#include <libraw/libraw.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace Kelvor::Media {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Ambrel::FormatHelper;

// Big-endian, as JPEG stores its lengths and sizes: the bytes 01 02 give 258.
std::uint32_t Be16(std::uint8_t const* p)
{
    return (p[0] << 8) | p[1];
}
std::uint32_t Be32(std::uint8_t const* p)
{
    // The top byte is widened to unsigned before the shift, because a byte of 0x80 or more moved
    // up by 24 bits does not fit a signed int.
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint32_t Le16(std::uint8_t const* p)
{
    return p[0] | (p[1] << 8);
}
// Signed, because BMP stores its sizes as signed numbers and a negative height is valid there.
std::int32_t Le32(std::uint8_t const* p)
{
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24));
}

// Reads up to `count` bytes at `offset` of a file or of memory. A file is read a window at a time: the
// walks of the headers read a few bytes at many offsets near the start, which one read then serves.
class Source {
public:
    static constexpr std::size_t WINDOW = 64 * 1024;

    // The window exists only for files; a Source over memory leaves m_window null, so Read must
    // take the blob branch before it touches the window.
    explicit Source(ioPath const& path) : m_path(path), m_window(std::make_shared<Window>()) {}
    explicit Source(SP<IBlob const> blob) : m_blob(std::move(blob)) {}

    // A short or empty result is how callers learn of the end, as nothing is thrown here. With 100
    // bytes of data, a read of 20 at offset 90 returns 10, and one at offset 100 returns none.
    Bytes Read(std::uint64_t offset, std::size_t count) const
    {
        if (m_blob) {
            if (offset >= m_blob->GetSize())
                return {};
            auto const n = std::min<std::uint64_t>(count, m_blob->GetSize() - offset);
            return Bytes(m_blob->GetData() + offset, m_blob->GetData() + offset + n);
        }
        std::lock_guard<std::mutex> lock(m_window->mutex);
        auto& window = *m_window;
        // The window serves a request that lies wholly inside it. If it reaches the end of the
        // file, it also serves a request that runs past it, since no more bytes would come from
        // the disk. After the first read at 0, a read of 4 bytes at 2 costs no file access, while
        // one at 70000 in a long file loads a new window starting there.
        bool const held = window.read && offset >= window.offset &&
                          (offset + count <= window.offset + window.bytes.size() || window.atEnd);
        if (!held) {
            window.bytes = ReadAt(offset, std::max(count, WINDOW));
            window.offset = offset;
            // Fewer bytes than asked for mean that the file ended, or could not be read, within
            // this window.
            window.atEnd = window.bytes.size() < std::max(count, WINDOW);
            window.read = true;
        }
        std::uint64_t const start = offset - window.offset;
        // Happens with a window at the end of the file, which also answers offsets beyond its last
        // byte.
        if (start >= window.bytes.size())
            return {};
        auto const n = std::min<std::uint64_t>(count, window.bytes.size() - start);
        return Bytes(window.bytes.begin() + static_cast<std::ptrdiff_t>(start),
                     window.bytes.begin() + static_cast<std::ptrdiff_t>(start + n));
    }

    SP<IBlob const> const& Blob() const { return m_blob; }
    ioPath const& Path() const { return m_path; }

private:
    // The bytes of the file from `offset` on, up to the window read last, and whether they reach its end.
    struct Window {
        std::mutex mutex;
        bool read = false;
        bool atEnd = false;
        std::uint64_t offset = 0;
        Bytes bytes;
    };

    // Opens the file anew for each window, so no handle stays open between reads. A failed open or
    // a seek past the end shows only as an empty result.
    Bytes ReadAt(std::uint64_t offset, std::size_t count) const
    {
        std::ifstream file(std::filesystem::u8path(m_path.utf8string()), std::ios::binary);
        file.seekg(static_cast<std::streamoff>(offset));
        Bytes bytes(count);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        // A read that meets the end sets the fail state, and gcount then tells how many of the
        // bytes are real.
        bytes.resize(file ? count : static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
        return bytes;
    }

    ioPath m_path;
    SP<IBlob const> m_blob;
    // Held by pointer because a mutex can be neither copied nor moved, while a Source is moved
    // into its stream. Copies of a Source share one window and its lock.
    std::shared_ptr<Window> m_window;
};

// Signatures come before the extension, so a JPEG with a wrong extension is still a JPEG. An empty
// result means that no container was recognised.
std::string Sniff(Bytes const& head, ioPath const& path)
{
    auto starts = [&](char const* magic, std::size_t at = 0) {
        auto const n = std::strlen(magic);
        return head.size() >= at + n && std::memcmp(head.data() + at, magic, n) == 0;
    };
    if (head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return FormatHelper::FORMAT_JPEG;
    if (starts("\x89PNG\r\n\x1a\n"))
        return FormatHelper::FORMAT_PNG;
    if (starts("GIF87a") || starts("GIF89a"))
        return FormatHelper::FORMAT_GIF;
    if (starts("BM"))
        return FormatHelper::FORMAT_BMP;
    if (starts("RIFF") && starts("WEBP", 8))
        return FormatHelper::FORMAT_WEBP;
    // The major brand follows "ftyp" at byte 8. A file with a brand outside this list goes on to
    // the checks below.
    if (starts("ftyp", 4)) {
        for (char const* brand : {"heic", "heix", "hevc", "heim", "heis", "mif1", "msf1"})
            if (starts(brand, 8))
                return FormatHelper::FORMAT_HEIF;
    }
    // Asked before the TIFF signature, because many camera raw formats are built on TIFF and begin
    // with the same bytes.
    bool const rawExtension =
        FormatHelper::GetFormatDescriptionForExtension(path.extension().utf8string(), false).name ==
        FormatHelper::FORMAT_RAW;
    if (rawExtension)
        return FormatHelper::FORMAT_RAW;
    if (starts("II*") || starts("MM\0*"))
        return FormatHelper::FORMAT_TIFF;
    return {};
}

// The pixel aspect passed is 1:1 for every probe, so a resolution or aspect stored in the image
// does not reach the description.
SP<Conf::IFormatCodecVideo> Describe(std::string const& codec, std::uint32_t width, std::uint32_t height, PixFmt format)
{
    auto description = Conf::IFormatCodecVideo::Create();
    description->SetCodecId(codec);
    description->InitByPixelAspect(width, height, 1, 1);
    description->SetPixelFormat(format);
    return description;
}

// Walks the JPEG markers up to the frame header without reading the data between them.
SP<Conf::IFormatCodecVideo> ProbeJpeg(Source const& source)
{
    // Skips the two bytes of the start-of-image marker.
    std::uint64_t offset = 2;
    // The bound ends the walk on damaged data; fill bytes use up rounds as well.
    for (int guard = 0; guard < 1000; ++guard) {
        auto const marker = source.Read(offset, 4);
        if (marker.size() < 4 || marker[0] != 0xFF)
            return {};
        std::uint8_t const code = marker[1];
        // A marker may be preceded by extra 0xFF fill bytes, so the walk moves on by one byte and
        // looks again.
        if (code == 0xFF) {
            ++offset;
            continue;
        }
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        bool const frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            // After marker and length come one byte of precision, two of height, two of width and
            // one for the number of components, hence height at 1, width at 3 and the count at 5.
            auto const sof = source.Read(offset + 4, 6);
            if (sof.size() < 6)
                return {};
            PixFmt const format = sof[5] == 1 ? PIX_FMT_GRAY8 : PIX_FMT_RGB24;
            return Describe("MJPEG", Be16(sof.data() + 3), Be16(sof.data() + 1), format);
        }
        // At the end of the image or the start of the scan no frame header has come, and
        // entropy-coded data cannot be walked by lengths.
        if (code == 0xD9 || code == 0xDA)
            return {};
        // The stored length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        offset += 2 + Be16(marker.data() + 2);
    }
    return {};
}

// Relies on IHDR being the first chunk, which puts the width at 16, the height at 20 and the
// colour type at 25. Types 4 and 6 carry alpha; type 3 is a palette, which may have transparent
// entries, so it counts as alpha too.
SP<Conf::IFormatCodecVideo> ProbePng(Bytes const& head)
{
    if (head.size() < 26)
        return {};
    bool const alpha = head[25] == 4 || head[25] == 6 || head[25] == 3;
    return Describe("PNG", Be32(head.data() + 16), Be32(head.data() + 20), alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24);
}

SP<Conf::IFormatCodecVideo> ProbeBmp(Bytes const& head)
{
    if (head.size() < 26)
        return {};
    auto const w = Le32(head.data() + 18);
    auto const h = Le32(head.data() + 22);
    // A negative height marks rows stored from the top down, so only its magnitude is the size.
    return Describe("BMP", static_cast<std::uint32_t>(std::abs(w)), static_cast<std::uint32_t>(std::abs(h)),
                    PIX_FMT_RGB24);
}

SP<Conf::IFormatCodecVideo> ProbeGif(Bytes const& head)
{
    if (head.size() < 10)
        return {};
    // The size is that of the logical screen, not of a single image in the file.
    return Describe("GIF", Le16(head.data() + 6), Le16(head.data() + 8), PIX_FMT_RGBA);
}

SP<Conf::IFormatCodecVideo> ProbeWebp(Bytes const& head)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(head.data(), head.size(), &features) != VP8_STATUS_OK)
        return {};
    return Describe("WEBP", static_cast<std::uint32_t>(features.width), static_cast<std::uint32_t>(features.height),
                    features.has_alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24);
}

SP<Conf::IFormatCodecVideo> ProbeHeif(Source const& source, Bytes const& all)
{
    // The context reads `all` in place, so those bytes must outlive it. For a file `all` is empty
    // and libheif reads from the path.
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
    heif_error error = source.Blob()
                           ? heif_context_read_from_memory_without_copy(context.get(), all.data(), all.size(), nullptr)
                           : heif_context_read_from_file(context.get(), source.Path().utf8string().c_str(), nullptr);
    if (error.code != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    auto description = Describe("HEVC", static_cast<std::uint32_t>(heif_image_handle_get_width(handle)),
                                static_cast<std::uint32_t>(heif_image_handle_get_height(handle)),
                                heif_image_handle_has_alpha_channel(handle) ? PIX_FMT_RGBA : PIX_FMT_RGB24);
    // The handle has no owner object and must be released by hand, here before the context goes.
    heif_image_handle_release(handle);
    return description;
}

// Opening reads the metadata without unpacking the sensor data. The size is LibRaw's visible area,
// without the masked border.
SP<Conf::IFormatCodecVideo> ProbeRaw(Source const& source, Bytes const& all)
{
    auto raw = std::make_unique<LibRaw>();
    int const status = source.Blob() ? raw->open_buffer(const_cast<std::uint8_t*>(all.data()), all.size())
                                     : raw->open_file(source.Path().utf8string().c_str());
    if (status != LIBRAW_SUCCESS)
        return {};
    return Describe("RAW", raw->imgdata.sizes.width, raw->imgdata.sizes.height, PIX_FMT_RGB24);
}

SP<Conf::IFormatCodecVideo> ProbeWithQt(Bytes const& all, std::string const& codec)
{
    // fromRawData does not copy, so `all` must stay alive and unchanged while the reader is used.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<char const*>(all.data()), static_cast<int>(all.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    auto const size = reader.size();
    if (!size.isValid())
        return {};
    return Describe(codec, static_cast<std::uint32_t>(size.width()), static_cast<std::uint32_t>(size.height()),
                    PIX_FMT_RGBA);
}

class StreamRaw final : public RefCounted<IStreamRaw> {
public:
    explicit StreamRaw(Source source) : m_source(std::move(source))
    {
        m_head = m_source.Read(0, 4096);
        m_container = Sniff(m_head, m_source.Path());
    }

    std::string const& GetContainer() const override { return m_container; }

    SP<Conf::IFormatCodec const> GetFormat() const override
    {
        // A null format is cached like any other, while an exception leaves the flag unset and the
        // next call probes again. Probe may call GetBytes inside this call, so the bytes need a
        // flag of their own: entering the same one again would deadlock.
        std::call_once(m_formatOnce, [this] { m_format = Probe(); });
        return m_format;
    }

    // Loads or copies the whole input once; the reference stays valid as long as the stream does.
    Bytes const& GetBytes() const override
    {
        std::call_once(m_bytesOnce, [this] {
            if (m_source.Blob())
                m_bytes.assign(m_source.Blob()->GetData(), m_source.Blob()->GetData() + m_source.Blob()->GetSize());
            else
                m_bytes = ReadFile(m_source.Path());
        });
        return m_bytes;
    }

    ioPath const& GetPath() const override { return m_source.Path(); }

private:
    static Bytes ReadFile(ioPath const& path)
    {
        std::ifstream file(std::filesystem::u8path(path.utf8string()), std::ios::binary | std::ios::ate);
        if (!file)
            VELMORA_THROW(Core::CoreException, "Cannot open " + path.utf8string(), path.utf8string());
        // Read in blocks of the file's size, one more byte to meet its end at once; a file that grew
        // meanwhile, or one without a size, is read on in blocks until its end.
        std::streamoff const size = file.tellg();
        file.seekg(0, std::ios::beg);
        // For a file of 1000 bytes the block is 1001, so the first read comes up short, sets the
        // end state and finishes the loop.
        std::size_t const block = size > 0 ? static_cast<std::size_t>(size) + 1 : std::size_t(1) << 20;
        Bytes bytes;
        while (file) {
            std::size_t const at = bytes.size();
            bytes.resize(at + block);
            file.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(block));
            bytes.resize(at + static_cast<std::size_t>(file.gcount()));
        }
        return bytes;
    }

    // Only TIFF makes a file load completely here. HEIF and raw files are opened by path, and
    // their bytes are fetched only when the data is in memory.
    SP<Conf::IFormatCodec const> Probe() const
    {
        if (m_container == FormatHelper::FORMAT_JPEG)
            return ProbeJpeg(m_source);
        if (m_container == FormatHelper::FORMAT_PNG)
            return ProbePng(m_head);
        if (m_container == FormatHelper::FORMAT_BMP)
            return ProbeBmp(m_head);
        if (m_container == FormatHelper::FORMAT_GIF)
            return ProbeGif(m_head);
        if (m_container == FormatHelper::FORMAT_WEBP)
            return ProbeWebp(m_head);
        if (m_container == FormatHelper::FORMAT_HEIF)
            return ProbeHeif(m_source, m_source.Blob() ? GetBytes() : m_empty);
        if (m_container == FormatHelper::FORMAT_RAW)
            return ProbeRaw(m_source, m_source.Blob() ? GetBytes() : m_empty);
        if (m_container == FormatHelper::FORMAT_TIFF)
            return ProbeWithQt(GetBytes(), "TIFF");
        return {};
    }

    Source m_source;
    Bytes m_head;
    // A member rather than a temporary, so that the choice between it and GetBytes() in Probe
    // stays a reference and does not copy the data.
    Bytes const m_empty;
    std::string m_container;
    mutable std::once_flag m_formatOnce;
    mutable SP<Conf::IFormatCodec const> m_format;
    mutable std::once_flag m_bytesOnce;
    mutable Bytes m_bytes;
};

} // namespace

// The QFile serves only to test that the file opens and to give the reason if not, since Source
// would turn the failure into empty reads. The media type is not used.
SP<IStreamRaw> OpenStreamRaw(ioPath const& path, MediaType)
{
    QFile file(path.toQString());
    if (!file.open(QIODevice::ReadOnly))
        VELMORA_THROW(Core::CoreException, "Cannot open " + path.utf8string() + ": " + file.errorString().toStdString(),
                      path.utf8string());
    return SP<IStreamRaw>(new StreamRaw(Source(path)));
}

SP<IStreamRaw> OpenStreamMemory(SP<IBlob const> const& blob, MediaType)
{
    // A Source with a null blob would take its file branch, where the window is null.
    if (!blob)
        VELMORA_THROW(Core::CoreException, "No data to open");
    return SP<IStreamRaw>(new StreamRaw(Source(blob)));
}

} // namespace Kelvor::Media
