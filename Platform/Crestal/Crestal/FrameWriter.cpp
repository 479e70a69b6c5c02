#include "Crestal/FrameWriter.h"

#include "Crestal/CrestalException.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Zandry/PixelConversion.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <turbojpeg.h>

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

[[noreturn]] void Fail(std::string const& text, ioPath const& path)
{
    VELMORA_THROW(CrestalException, text, path.utf8string());
}

[[noreturn]] void Fail(std::string const& text)
{
    VELMORA_THROW(CrestalException, text);
}

SP<Proc::IDataVideo const> InFormat(Proc::IDataVideo const& frame, PixFmt format)
{
    SP<Proc::IDataVideo const> source(&frame);
    if (frame.GetPixelFormat() == format)
        return source;
    return Proc::ConvertPixelFormat(source, format, Proc::Color(255, 255, 255), *Proc::IFactoryDataVideo::Default());
}

void WriteBytes(unsigned char const* data, std::size_t size, ioPath const& path)
{
    int const fd = ::open(path.utf8string().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot create " + path.utf8string() + ": " + std::strerror(errno), path);
    std::size_t done = 0;
    while (done < size) {
        auto const n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            auto const reason = std::string(std::strerror(errno));
            ::close(fd);
            ::unlink(path.utf8string().c_str());
            Fail("Cannot write " + path.utf8string() + ": " + reason, path);
        }
        done += static_cast<std::size_t>(n);
    }
    // The file replaces a photo later; it must be whole on the disk before that.
    bool const synced = ::fsync(fd) == 0;
    bool const closed = ::close(fd) == 0;
    if (!synced || !closed) {
        ::unlink(path.utf8string().c_str());
        Fail("Cannot write " + path.utf8string(), path);
    }
}

std::vector<unsigned char> EncodeJpeg(Proc::IDataVideo const& frame)
{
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
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(buffer, tjFree);
    if (result != 0)
        Fail(std::string("Cannot encode the image as JPEG: ") + tjGetErrorStr2(handle.get()));
    return std::vector<unsigned char>(buffer, buffer + size);
}

std::vector<unsigned char> EncodeWithQt(Proc::IDataVideo const& frame, std::string const& format)
{
    auto const source = InFormat(frame, PIX_FMT_RGBA);
    auto const info = source->GetFrameInfo();
    auto const plane = source->GetPlane(0);
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), QImage::Format_RGBA8888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(format));
    if (!writer.write(view))
        Fail("Cannot encode the image as " + format + ": " + writer.errorString().toStdString());
    auto const* data = reinterpret_cast<unsigned char const*>(bytes.constData());
    return std::vector<unsigned char>(data, data + bytes.size());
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
    return 0x7FFFFFFF;
}

std::string FrameWriter::FormatOf(ioPath const& path)
{
    static std::map<std::string, std::string> const formats{
        {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".jpe", "jpeg"}, {".png", "png"},
        {".tif", "tiff"}, {".tiff", "tiff"}, {".bmp", "bmp"},  {".webp", "webp"},
    };
    auto extension = path.extension().utf8string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto const found = formats.find(extension);
    if (found == formats.end())
        return {};
    if (found->second != "jpeg" && !QImageWriter::supportedImageFormats().contains(found->second.c_str()))
        return {};
    return found->second;
}

std::vector<unsigned char> FrameWriter::Encode(Proc::IDataVideo const& frame, std::string const& format)
{
    return format == "jpeg" ? EncodeJpeg(frame) : EncodeWithQt(frame, format);
}

void FrameWriter::WriteFile(std::vector<unsigned char> const& bytes, ioPath const& path)
{
    WriteBytes(bytes.data(), bytes.size(), path);
}

void FrameWriter::Write(Proc::IDataVideo const& frame, ioPath const& path, std::string const& format)
{
    WriteFile(Encode(frame, format), path);
}

bool FrameWriter::HoldsMetadata(std::string const& format)
{
    return format == "jpeg" || format == "png" || format == "tiff" || format == "webp";
}

} // namespace Kelvor::Crestal
