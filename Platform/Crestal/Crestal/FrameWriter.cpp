/*
 * Turns a frame into the bytes of an image file and puts them on the disk as a new file. A path's
 * extension picks a format name, and that name picks the encoder: libjpeg-turbo, libwebp or Qt's
 * writer, each fed a frame first brought into the pixel layout it takes. Encoding ends in memory
 * before a file is created, so a failing encoder leaves nothing on the disk. Nothing is kept
 * between calls except the constant extension table.
 */
#include "Crestal/FrameWriter.h"

#include "Crestal/CrestalException.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Zandry/PixelConversion.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <turbojpeg.h>
#include <webp/encode.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace Kelvor::Crestal {
namespace {

int const JPEG_QUALITY = 95;
// Qt's WebP writer's quality when none is asked.
float const WEBP_QUALITY = 75.0f;

[[noreturn]] void Fail(std::string const& text, ioPath const& path)
{
    VELMORA_THROW(CrestalException, text, path.utf8string());
}

[[noreturn]] void Fail(std::string const& text)
{
    VELMORA_THROW(CrestalException, text);
}

// Gives the frame itself when it already has the format, so that no pixels are copied; otherwise a
// converted frame that the returned pointer keeps alive.
SP<Proc::IDataVideo const> InFormat(Proc::IDataVideo const& frame, PixFmt format)
{
    SP<Proc::IDataVideo const> source(&frame);
    if (frame.GetPixelFormat() == format)
        return source;
    return Proc::ConvertPixelFormat(source, format, Proc::Color(255, 255, 255), *Proc::IFactoryDataVideo::Default());
}

void WriteBytes(unsigned char const* data, std::size_t size, ioPath const& path)
{
    // O_EXCL makes an existing file an error here, before anything is unlinked, so the clean-up
    // below removes only a file this call created.
    int const fd = ::open(path.utf8string().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot create " + path.utf8string() + ": " + std::strerror(errno), path);
    std::size_t done = 0;
    // write may take fewer bytes than asked: of 10 bytes it may take 6, and the next round offers
    // the 4 from data + 6. A call interrupted by a signal is repeated.
    while (done < size) {
        auto const n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Kept before close and unlink, which may change errno.
            auto const reason = std::string(std::strerror(errno));
            ::close(fd);
            ::unlink(path.utf8string().c_str());
            Fail("Cannot write " + path.utf8string() + ": " + reason, path);
        }
        done += static_cast<std::size_t>(n);
    }
    // The file replaces a photo later; it must be whole on the disk before that.
    bool const synced = ::fsync(fd) == 0;
    // Closed even when the sync failed, so the descriptor is released; an error from either counts
    // as a failed write.
    bool const closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(path.utf8string().c_str());
        Fail("Cannot write " + path.utf8string(), path);
    }
}

std::vector<unsigned char> EncodeJpeg(Proc::IDataVideo const& frame)
{
    // Gray frames stay single-channel; the rest go in as RGB with 4:2:0 chroma, which halves the
    // colour resolution in both directions.
    bool const gray = frame.GetPixelFormat() == PIX_FMT_GRAY8;
    auto const source = InFormat(frame, gray ? PIX_FMT_GRAY8 : PIX_FMT_RGB24);
    auto const info = source->GetFrameInfo();
    auto const plane = source->GetPlane(0);
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    if (!handle)
        Fail("Cannot start the JPEG encoder");
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    int const result =
        tjCompress2(handle.get(), plane.data, static_cast<int>(info.width), static_cast<int>(plane.stride),
                    static_cast<int>(info.height), gray ? TJPF_GRAY : TJPF_RGB, &buffer, &size,
                    gray ? TJSAMP_GRAY : TJSAMP_420, JPEG_QUALITY, 0);
    // The encoder allocated this memory, so it goes back through tjFree. It is taken over before
    // the result is checked, so a failed encode frees it too.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(buffer, tjFree);
    if (result != 0)
        Fail(std::string("Cannot encode the image as JPEG: ") + tjGetErrorStr2(handle.get()));
    return std::vector<unsigned char>(buffer, buffer + size);
}

// libwebp reads the frame's rows as they are and makes only its own YUV planes of them (Qt's writer
// would copy the photo twice in 32-bit pixels first).
std::vector<unsigned char> EncodeWebp(Proc::IDataVideo const& frame)
{
    auto const* description = PixFmtDescription::Find(frame.GetPixelFormat());
    bool const alpha = description && description->hasAlpha;
    auto const source = InFormat(frame, alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24);
    auto const info = source->GetFrameInfo();
    auto const plane = source->GetPlane(0);
    auto const width = static_cast<int>(info.width);
    auto const height = static_cast<int>(info.height);
    auto const stride = static_cast<int>(plane.stride);
    std::uint8_t* output = nullptr;
    std::size_t const size = alpha ? WebPEncodeRGBA(plane.data, width, height, stride, WEBP_QUALITY, &output)
                                   : WebPEncodeRGB(plane.data, width, height, stride, WEBP_QUALITY, &output);
    std::unique_ptr<std::uint8_t, void (*)(void*)> owned(output, WebPFree);
    if (size == 0)
        Fail("Cannot encode the image as webp");
    return std::vector<unsigned char>(output, output + size);
}

// Takes what Qt's writer writes straight into the encoded bytes, without a buffer of its own to copy
// them from; a writer that seeks back (TIFF's directory) writes over what it wrote. The room asked for
// beforehand is only address space until it is written.
class BytesDevice : public QIODevice {
public:
    // The vector is only referenced and must outlive the device.
    BytesDevice(std::vector<unsigned char>& bytes, std::size_t expected) : m_bytes(bytes) { m_bytes.reserve(expected); }
    qint64 size() const override { return static_cast<qint64>(m_bytes.size()); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // A read is cut at the end of the bytes: with 10 held, 4 asked at position 8 give 2, and
        // at position 12 give 0. Without the clamp the unsigned difference would wrap.
        auto const at = static_cast<std::size_t>(pos());
        auto const count =
            std::min<std::size_t>(static_cast<std::size_t>(size), m_bytes.size() - std::min(at, m_bytes.size()));
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_bytes.size())), count, data);
        return static_cast<qint64>(count);
    }
    qint64 writeData(char const* data, qint64 size) override
    {
        auto const at = static_cast<std::size_t>(pos());
        auto const count = static_cast<std::size_t>(size);
        // Grows only past the current end: with 10 bytes held, 3 written at position 4 leave 10,
        // while 4 written at position 8 make 12.
        if (m_bytes.size() < at + count)
            m_bytes.resize(at + count);
        std::copy_n(data, count, m_bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return size;
    }

private:
    std::vector<unsigned char>& m_bytes;
};

std::vector<unsigned char> EncodeWithQt(Proc::IDataVideo const& frame, std::string const& format)
{
    // Qt's writers work in its 32-bit formats (blue, green, red, alpha in memory) and would convert an
    // image of another order into a copy of their own: the frame is converted once, into that order.
    auto const* description = PixFmtDescription::Find(frame.GetPixelFormat());
    bool const alpha = description && description->hasAlpha;
    auto const source = InFormat(frame, PIX_FMT_BGRA);
    auto const info = source->GetFrameInfo();
    auto const plane = source->GetPlane(0);
    // Wraps the plane without copying it, so source has to stay alive until the writer is done.
    // RGB32 tells Qt to ignore the fourth byte of an opaque frame.
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Declared before the device that refers to it. For 4000 by 3000 pixels in rows of 16000
    // bytes, the room asked for is 48000000 + 1048576 = 49048576 bytes.
    std::vector<unsigned char> bytes;
    // A file without compression takes at most the frame's bytes and its headers.
    BytesDevice device(bytes, static_cast<std::size_t>(plane.rowBytes) * info.height + (1u << 20));
    device.open(QIODevice::ReadWrite);
    QImageWriter writer(&device, QByteArray::fromStdString(format));
    if (!writer.write(view))
        Fail("Cannot encode the image as " + format + ": " + writer.errorString().toStdString());
    return bytes;
}

} // namespace

std::string FrameWriter::SaveFormatOf(ioPath const& path)
{
    auto const format = FormatOf(path);
    return format.empty() ? std::string("jpeg") : format;
}

std::uint64_t FrameWriter::MaxSide(std::string const& format)
{
    if (format == "jpeg")
        return 65535;
    if (format == "webp")
        return 16383;
    // The largest int, the type in which width and height are handed to QImage.
    return 0x7FFFFFFF;
}

std::string FrameWriter::FormatOf(ioPath const& path)
{
    static std::map<std::string, std::string> const formats{
        {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".jpe", "jpeg"}, {".png", "png"},
        {".tif", "tiff"}, {".tiff", "tiff"}, {".bmp", "bmp"},  {".webp", "webp"},
    };
    auto extension = path.extension().utf8string();
    // The parameter is unsigned because tolower is undefined for most negative values. "IMG.JPE"
    // is looked up as ".jpe" and gives "jpeg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto const found = formats.find(extension);
    if (found == formats.end())
        return {};
    // JPEG and WebP have encoders of their own here; the others count as written only if the
    // installed Qt has a writer for them.
    if (found->second != "jpeg" && found->second != "webp" &&
        !QImageWriter::supportedImageFormats().contains(found->second.c_str()))
        return {};
    return found->second;
}

std::vector<unsigned char> FrameWriter::Encode(Proc::IDataVideo const& frame, std::string const& format)
{
    if (format == "jpeg")
        return EncodeJpeg(frame);
    if (format == "webp")
        return EncodeWebp(frame);
    return EncodeWithQt(frame, format);
}

void FrameWriter::WriteFile(std::vector<unsigned char> const& bytes, ioPath const& path)
{
    WriteBytes(bytes.data(), bytes.size(), path);
}

void FrameWriter::Flush(ioPath const& path)
{
    // A descriptor opened for reading is enough for fsync. Unlike in WriteFile, a failure here
    // leaves the file in place.
    int const fd = ::open(path.utf8string().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("Cannot open " + path.utf8string() + ": " + std::strerror(errno), path);
    bool const synced = ::fsync(fd) == 0;
    auto const reason = std::string(std::strerror(errno));
    ::close(fd);
    if (!synced)
        Fail("Cannot write " + path.utf8string() + ": " + reason, path);
}

void FrameWriter::Write(Proc::IDataVideo const& frame, ioPath const& path, std::string const& format)
{
    WriteFile(Encode(frame, format), path);
}

bool FrameWriter::HoldsMetadata(std::string const& format)
{
    // Of the formats FormatOf can return, only bmp is left out.
    return format == "jpeg" || format == "png" || format == "tiff" || format == "webp";
}

} // namespace Kelvor::Crestal
