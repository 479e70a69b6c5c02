#include "Hastrel/ImageDecoders.h"

#include "Velmora/Exception.h"
#include "Wendrik/ClaimedLengths.h"
#include "Wendrik/DecodeLimits.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <libheif/heif.h>
#include <libraw/libraw.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace Kelvor::Media {
namespace {

using Handle = std::unique_ptr<void, decltype(&tjDestroy)>;

[[noreturn]] void Fail(std::string const& what, std::string const& reason)
{
    VELMORA_THROW(Core::CoreException, what + ": " + reason);
}

Conf::FrameInfo Info(std::uint32_t width, std::uint32_t height)
{
    Conf::FrameInfo info;
    info.width = width;
    info.height = height;
    return info;
}

void CopyRows(std::uint8_t const* source, std::size_t sourceStride, Proc::Plane const& target)
{
    for (int y = 0; y < target.rows; ++y)
        std::memcpy(target.data + y * target.stride, source + y * sourceStride, target.rowBytes);
}

// Adobe writes CMYK JPEGs inverted; the product of a channel and K gives the colour.
SP<Proc::IDataVideo> CmykToRgb(std::vector<std::uint8_t> const& cmyk, std::uint32_t width, std::uint32_t height,
                               Proc::IFactoryDataVideo const& frames)
{
    auto frame = frames.CreateFrame(PIX_FMT_RGB24, Info(width, height));
    auto plane = frame->GetPlane(0);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            auto const* p = &cmyk[(static_cast<std::size_t>(y) * width + x) * 4];
            auto* q = plane.GetOffsetPtr(static_cast<int>(x), static_cast<int>(y));
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint8_t>(p[c] * p[3] / 255);
        }
    return frame;
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
};

JpegHeader ReadJpegHeader(tjhandle handle, std::vector<std::uint8_t> const& bytes, std::string const& what)
{
    JpegHeader header;
    if (tjDecompressHeader3(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &header.width,
                            &header.height, &header.subsampling, &header.colorspace) != 0)
        Fail(what, std::string("not a readable JPEG: ") + tjGetErrorStr2(handle));
    return header;
}

// What a JPEG's markers tell before its first scan: the frame marker (SOFn, 0 when none comes before
// the first scan), the sampling of each component and how many components the first scan holds.
struct JpegLayout {
    int marker = 0;
    std::vector<std::pair<int, int>> sampling;
    int firstScanComponents = 0;
};

JpegLayout ReadJpegLayout(std::vector<std::uint8_t> const& bytes)
{
    JpegLayout layout;
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        int const code = bytes[at + 1];
        if (code == 0xFF) {
            ++at;
            continue;
        }
        std::size_t const length = (bytes[at + 2] << 8) | bytes[at + 3];
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC && layout.marker == 0) {
            layout.marker = code;
            int const count = at + 10 <= bytes.size() ? bytes[at + 9] : 0;
            for (int c = 0; c < count && at + 12 + 3 * c <= bytes.size(); ++c) {
                int const factors = bytes[at + 11 + 3 * c];
                layout.sampling.emplace_back(std::max(1, factors >> 4), std::max(1, factors & 0x0F));
            }
        }
        if (code == 0xDA && at + 5 <= bytes.size())
            layout.firstScanComponents = bytes[at + 4];
        if (code == 0xDA || code == 0xD9)
            return layout;
        at += 2 + length;
    }
    return layout;
}

// A progressive JPEG, or a sequential one whose components come in scans of their own, is decoded
// through a buffer of every DCT coefficient of the image (64 of two bytes a block of each component),
// whatever the scale of the output: its bytes, or 0 when the JPEG is decoded scan line by scan line.
std::uint64_t JpegCoefficientBytes(JpegLayout const& layout, std::uint64_t width, std::uint64_t height)
{
    bool const progressive = (layout.marker & 0x03) == 0x02; // SOF2, SOF6, SOF10, SOF14
    bool const multiScan =
        layout.firstScanComponents > 0 && layout.firstScanComponents < static_cast<int>(layout.sampling.size());
    if (!progressive && !multiScan)
        return 0;
    int maxH = 1;
    int maxV = 1;
    for (auto const& [h, v] : layout.sampling) {
        maxH = std::max(maxH, h);
        maxV = std::max(maxV, v);
    }
    std::uint64_t bytes = 0;
    for (auto const& [h, v] : layout.sampling) {
        auto const blocksWide = (width * h + 8 * maxH - 1) / (8 * maxH);
        auto const blocksHigh = (height * v + 8 * maxV - 1) / (8 * maxV);
        // libjpeg rounds each component up to whole rows and columns of its sampling factor.
        bytes += ((blocksWide + h - 1) / h * h) * ((blocksHigh + v - 1) / v * v) * 64 * 2;
    }
    return bytes;
}

// In a Huffman-coded JPEG each block of a scan takes at least one bit, and there is at least one
// block per 32 x 32 pixels. A file too short for that cannot hold what its header claims, and is
// refused before its frame is allocated. Arithmetic coding can go below a bit, so it is not judged.
void CheckJpegLength(std::vector<std::uint8_t> const& bytes, JpegHeader const& header, std::string const& what)
{
    int const marker = ReadJpegLayout(bytes).marker;
    if (marker < 0xC0 || marker > 0xC3)
        return;
    auto const blocks = ((static_cast<std::uint64_t>(header.width) + 31) / 32) *
                        ((static_cast<std::uint64_t>(header.height) + 31) / 32);
    if (static_cast<std::uint64_t>(bytes.size()) * 8 < blocks)
        Fail(what, "the file of " + std::to_string(bytes.size()) + " bytes is too short for the " +
                       std::to_string(header.width) + " x " + std::to_string(header.height) +
                       " pixels its header claims");
}

// What Qt will hold for the image, from its header: the plug-in's pixel format where it names one,
// else the 32-bit pixels Qt decodes most formats into.
DecodeSize QtDecodeSize(QImageReader& reader, QSize size)
{
    DecodeSize decode{static_cast<std::uint64_t>(size.width()), static_cast<std::uint64_t>(size.height()), 4, 1};
    auto const format = reader.imageFormat();
    if (format == QImage::Format_Invalid)
        return decode;
    auto const pixel = QImage::toPixelFormat(format);
    decode.channels = std::max<std::uint32_t>(1, pixel.channelCount());
    auto const bitsPerSample = (pixel.bitsPerPixel() + decode.channels - 1) / decode.channels;
    decode.bytesPerSample = std::max<std::uint32_t>(1, (bitsPerSample + 7) / 8);
    return decode;
}

std::uint64_t Pixels(ImageSize size)
{
    return static_cast<std::uint64_t>(size.width) * size.height;
}

// The bytes of a decode at `size`: `perPixel` holds the decoder's buffers, its output frame and a
// converter's copy.
std::uint64_t BytesAt(ImageSize size, std::uint64_t perPixel)
{
    return Pixels(size) * perPixel;
}

// Where a decode goes and what it holds of the budget meanwhile.
struct DecodePlan {
    ImageSize size;
    std::uint64_t bytes = 0;
};

// What a decode holds: `perPixel` bytes for each pixel of its output (the decoder's buffers, its output
// frame and a converter's copy) and `fixed` bytes whatever the output's size (a decoder's working
// memory that follows the full image, such as a JPEG's coefficients or a RAW's sensor data).
struct DecodeCost {
    std::uint64_t perPixel = 0;
    std::uint64_t fixed = 0;
    std::uint64_t At(ImageSize size) const { return fixed + BytesAt(size, perPixel); }
};

std::string Mebibytes(std::uint64_t bytes)
{
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

// The size to decode: `preferred` (the full size, or the size the caller wants) when its bytes fit
// the budget, else the full size reduced by 2, 4 or 8 (up to `largest`), the first that fits and is
// smaller. A full-size request that is reduced says so (NoteReducedDecode); when not even the largest
// reduction fits, the image is refused.
DecodePlan PlanDecode(ImageSize full, ImageSize preferred, DecodeCost cost, unsigned largest,
                      std::function<ImageSize(unsigned)> const& reduced, std::string const& what)
{
    if (full.width == 0 || full.height == 0)
        Fail(what, "the image has no pixels");
    auto const budget = GetMaxDecodeBytes();
    if (cost.At(preferred) <= budget)
        return {preferred, cost.At(preferred)};
    for (unsigned reduction = 2; reduction <= largest; reduction *= 2) {
        auto const size = reduced(reduction);
        if (Pixels(size) >= Pixels(preferred) || cost.At(size) > budget)
            continue;
        if (Pixels(preferred) == Pixels(full))
            NoteReducedDecode();
        return {size, cost.At(size)};
    }
    auto const claim =
        "the image claims " + std::to_string(full.width) + " x " + std::to_string(full.height) + " pixels; ";
    auto const reason =
        cost.fixed > budget
            ? claim + "its decoder needs " + Mebibytes(cost.fixed) +
                  " whatever the size it is shown at, more than the decode budget of " + std::to_string(budget) +
                  " bytes"
            : claim + "even at 1/" + std::to_string(largest) + " of its size its decode (" +
                  std::to_string(cost.perPixel) + " bytes a pixel" +
                  (cost.fixed > 0 ? " and " + Mebibytes(cost.fixed) + " for the decoder" : std::string()) +
                  ") would take more than the decode budget of " + std::to_string(budget) + " bytes";
    BOOST_THROW_EXCEPTION(AddStack(Core::CoreException() << TagDescription(what + ": " + reason)
                                                         << TagRefusedSize(RefusedSize{full.width, full.height})));
}

ImageSize Halved(ImageSize full, unsigned reduction)
{
    return {(full.width + reduction - 1) / reduction, (full.height + reduction - 1) / reduction};
}

} // namespace

ImageSize JpegHeaderSize(std::vector<std::uint8_t> const& bytes, std::string const& what)
{
    Handle handle(tjInitDecompress(), &tjDestroy);
    auto const header = ReadJpegHeader(handle.get(), bytes, what);
    return {static_cast<std::uint32_t>(header.width), static_cast<std::uint32_t>(header.height)};
}

ImageSize JpegScaledSize(ImageSize full, WantedSize wanted)
{
    if (!wanted.Any())
        return full;
    int count = 0;
    tjscalingfactor const* factors = tjGetScalingFactors(&count);
    ImageSize best = full;
    for (int i = 0; i < count; ++i) {
        auto const w = static_cast<std::uint32_t>(TJSCALED(static_cast<int>(full.width), factors[i]));
        auto const h = static_cast<std::uint32_t>(TJSCALED(static_cast<int>(full.height), factors[i]));
        if (w >= wanted.width && h >= wanted.height &&
            w * static_cast<std::uint64_t>(h) < best.width * static_cast<std::uint64_t>(best.height))
            best = {w, h};
    }
    return best;
}

namespace {

// The libjpeg-turbo layout that writes a colour decode in `format`, or -1 when it has none.
int DirectJpegLayout(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGBA:
        return TJPF_RGBA;
    case PIX_FMT_BGRA:
        return TJPF_BGRA;
    case PIX_FMT_ARGB:
        return TJPF_ARGB;
    case PIX_FMT_ABGR:
        return TJPF_ABGR;
    default:
        return -1;
    }
}

} // namespace

SP<Proc::IDataVideo> DecodeJpeg(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames)
{
    Handle handle(tjInitDecompress(), &tjDestroy);
    auto const header = ReadJpegHeader(handle.get(), bytes, what);
    ImageSize const full{static_cast<std::uint32_t>(header.width), static_cast<std::uint32_t>(header.height)};
    bool const cmyk = header.colorspace == TJCS_CMYK || header.colorspace == TJCS_YCCK;
    bool const gray = header.colorspace == TJCS_GRAY;
    // The frame, the CMYK buffer it is made from, and a converter's copy.
    CheckJpegLength(bytes, header, what);
    DecodeCost const cost{(gray ? 1u : 3u) + (cmyk ? 4u : 0u) + CONVERTER_BYTES_PER_PIXEL,
                          JpegCoefficientBytes(ReadJpegLayout(bytes), full.width, full.height)};
    auto const plan = PlanDecode(
        full, JpegScaledSize(full, wanted), cost, 8,
        [&](unsigned reduction) {
            tjscalingfactor const factor{1, static_cast<int>(reduction)};
            return ImageSize{static_cast<std::uint32_t>(TJSCALED(header.width, factor)),
                             static_cast<std::uint32_t>(TJSCALED(header.height, factor))};
        },
        what);
    auto const scaled = plan.size;
    DecodeReservation const reservation(plan.bytes, what);
    int const w = static_cast<int>(scaled.width);
    int const h = static_cast<int>(scaled.height);
    auto const size = static_cast<unsigned long>(bytes.size());
    // Warnings (a truncated file, corrupt data) fail the decode as errors do.
    int const flags = TJFLAG_STOPONWARNING;
    if (cmyk) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        if (tjDecompress2(handle.get(), bytes.data(), size, pixels.data(), w, w * 4, h, TJPF_CMYK, flags) != 0)
            Fail(what, std::string("corrupt JPEG data: ") + tjGetErrorStr2(handle.get()));
        return CmykToRgb(pixels, scaled.width, scaled.height, frames);
    }
    // The budget above counts a three-byte frame and the converter's copy: a four-byte frame that
    // needs no copy takes less.
    int const direct = gray ? -1 : DirectJpegLayout(wanted.format);
    PixFmt const format = gray ? PIX_FMT_GRAY8 : direct >= 0 ? wanted.format : PIX_FMT_RGB24;
    int const layout = gray ? TJPF_GRAY : direct >= 0 ? direct : TJPF_RGB;
    // The decode writes every byte of the frame's packed rows.
    auto frame = frames.CreateFrameUnfilled(format, Info(scaled.width, scaled.height));
    auto plane = frame->GetPlane(0);
    if (tjDecompress2(handle.get(), bytes.data(), size, plane.data, w, static_cast<int>(plane.stride), h, layout,
                      flags) != 0)
        Fail(what, std::string("corrupt JPEG data: ") + tjGetErrorStr2(handle.get()));
    return frame;
}

SP<Proc::IDataVideo> DecodeWithQt(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                  Proc::IFactoryDataVideo const& frames)
{
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<char const*>(bytes.data()), static_cast<int>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, CheckClaimedLengths(bytes, what));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    auto const size = reader.size();
    if (!size.isValid())
        Fail(what, "not a readable image: " + reader.errorString().toStdString());
    auto const decoded = QtDecodeSize(reader, size);
    ImageSize const full{static_cast<std::uint32_t>(size.width()), static_cast<std::uint32_t>(size.height())};
    // Qt's image, its conversion, the frame, and a converter's copy.
    std::uint64_t const perPixel =
        std::uint64_t(decoded.channels) * decoded.bytesPerSample + 4 + 4 + CONVERTER_BYTES_PER_PIXEL;
    ImageSize preferred = full;
    if (wanted.Any()) {
        auto const target = size.scaled(static_cast<int>(wanted.width), static_cast<int>(wanted.height),
                                        Qt::KeepAspectRatioByExpanding);
        if (target.width() < size.width())
            preferred = {static_cast<std::uint32_t>(target.width()), static_cast<std::uint32_t>(target.height())};
    }
    // Qt 5's readers other than JPEG (PNG among them, whatever its handler claims for a scaled read)
    // decode the whole image and scale it afterwards, so the decode holds the full-size bytes.
    CheckDecodeSize({full.width, full.height, static_cast<std::uint32_t>(perPixel), 1}, what);
    DecodeReservation const reservation(BytesAt(full, perPixel), what);
    if (preferred.width != full.width || preferred.height != full.height)
        reader.setScaledSize(QSize(static_cast<int>(preferred.width), static_cast<int>(preferred.height)));
    QImage image = reader.read();
    if (image.isNull())
        Fail(what, "corrupt image data: " + reader.errorString().toStdString());
    PixFmt format = PIX_FMT_RGB24;
    if (image.format() == QImage::Format_Grayscale8 || (image.isGrayscale() && !image.hasAlphaChannel())) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
        format = PIX_FMT_GRAY8;
    } else if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_RGBA8888);
        format = PIX_FMT_RGBA;
    } else {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    auto frame = frames.CreateFrame(format, Info(static_cast<std::uint32_t>(image.width()),
                                                 static_cast<std::uint32_t>(image.height())));
    CopyRows(image.constBits(), static_cast<std::size_t>(image.bytesPerLine()), frame->GetPlane(0));
    return frame;
}

namespace {

using HeifHandle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;

// The smallest thumbnail the file carries that covers `wanted`, or null.
HeifHandle CoveringThumbnail(heif_image_handle* image, WantedSize wanted)
{
    HeifHandle best(nullptr, &heif_image_handle_release);
    int const count = heif_image_handle_get_number_of_thumbnails(image);
    if (!wanted.Any() || count <= 0)
        return best;
    std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(image, ids.data(), count);
    for (auto const id : ids) {
        heif_image_handle* raw = nullptr;
        if (heif_image_handle_get_thumbnail(image, id, &raw).code != heif_error_Ok)
            continue;
        HeifHandle thumbnail(raw, &heif_image_handle_release);
        auto const w = static_cast<std::uint32_t>(std::max(0, heif_image_handle_get_width(raw)));
        auto const h = static_cast<std::uint32_t>(std::max(0, heif_image_handle_get_height(raw)));
        bool const covers = w >= wanted.width && h >= wanted.height;
        if (covers && (!best || w < static_cast<std::uint32_t>(heif_image_handle_get_width(best.get()))))
            best = std::move(thumbnail);
    }
    return best;
}

// Averages each `reduction` x `reduction` block of interleaved 8-bit pixels into one pixel of the frame.
void ReduceInto(std::uint8_t const* source, std::size_t stride, int width, int height, int channels, unsigned reduction,
                Proc::Plane const& target, std::uint32_t targetWidth)
{
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(targetWidth) * channels);
    std::vector<std::uint32_t> counts(targetWidth);
    for (int ty = 0; ty < target.rows; ++ty) {
        std::fill(sums.begin(), sums.end(), 0u);
        std::fill(counts.begin(), counts.end(), 0u);
        int const last = std::min(height, static_cast<int>((ty + 1) * reduction));
        for (int y = static_cast<int>(ty * reduction); y < last; ++y) {
            auto const* row = source + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                auto const tx = static_cast<std::size_t>(x) / reduction;
                for (int c = 0; c < channels; ++c)
                    sums[tx * channels + c] += row[static_cast<std::size_t>(x) * channels + c];
                ++counts[tx];
            }
        }
        auto* out = target.data + static_cast<std::size_t>(ty) * target.stride;
        for (std::size_t i = 0; i < sums.size(); ++i)
            out[i] = static_cast<std::uint8_t>((sums[i] + counts[i / channels] / 2) / counts[i / channels]);
    }
}

} // namespace

SP<Proc::IDataVideo> DecodeHeif(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
    auto error = heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr);
    if (error.code != heif_error_Ok)
        Fail(what, std::string("not a readable HEIF image: ") + error.message);
    heif_image_handle* rawHandle = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    if (error.code != heif_error_Ok)
        Fail(what, std::string("no primary image: ") + error.message);
    HeifHandle primary(rawHandle, &heif_image_handle_release);
    // A thumbnail the file carries is decoded instead of the photo when it covers the size wanted.
    HeifHandle thumbnail = CoveringThumbnail(rawHandle, wanted);
    heif_image_handle* const source = thumbnail ? thumbnail.get() : rawHandle;
    ImageSize const full{static_cast<std::uint32_t>(std::max(0, heif_image_handle_get_width(source))),
                         static_cast<std::uint32_t>(std::max(0, heif_image_handle_get_height(source)))};
    bool const alpha = heif_image_handle_has_alpha_channel(source);
    std::uint64_t const depth = heif_image_handle_get_luma_bits_per_pixel(source) > 8 ? 2 : 1;
    std::uint64_t const channels = alpha ? 4 : 3;
    // libheif decodes the whole image whatever size is wanted: the HEVC decoder's picture and libheif's
    // copy of its planes (three samples a pixel at most, before subsampling), then the interleaved
    // image. The frame, and a converter's copy, are made at the size wanted, averaged down from it.
    DecodeCost const cost{channels + CONVERTER_BYTES_PER_PIXEL, Pixels(full) * (2 * 3 * depth + channels)};
    ImageSize preferred = full;
    for (unsigned reduction = 2; wanted.Any() && reduction <= 8; reduction *= 2) {
        auto const size = Halved(full, reduction);
        if (size.width < wanted.width || size.height < wanted.height)
            break;
        preferred = size;
    }
    auto const plan = PlanDecode(
        full, preferred, cost, 8, [&](unsigned reduction) { return Halved(full, reduction); }, what);
    DecodeReservation const reservation(plan.bytes, what);
    heif_image* rawImage = nullptr;
    error = heif_decode_image(source, &rawImage, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    if (error.code != heif_error_Ok)
        Fail(what, std::string("corrupt HEIF data: ") + error.message);
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, &heif_image_release);
    int stride = 0;
    auto const* pixels = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
    auto const w = heif_image_get_width(rawImage, heif_channel_interleaved);
    auto const h = heif_image_get_height(rawImage, heif_channel_interleaved);
    if (!pixels || w <= 0 || h <= 0)
        Fail(what, "corrupt HEIF data: no pixels decoded");
    unsigned reduction = 1;
    while (reduction < 8 && Pixels(Halved(full, reduction)) > Pixels(plan.size))
        reduction *= 2;
    ImageSize const out = reduction > 1
                              ? Halved({static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)}, reduction)
                              : ImageSize{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
    auto frame = frames.CreateFrame(alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24, Info(out.width, out.height));
    if (reduction > 1)
        ReduceInto(pixels, static_cast<std::size_t>(stride), w, h, static_cast<int>(channels), reduction,
                   frame->GetPlane(0), out.width);
    else
        CopyRows(pixels, static_cast<std::size_t>(stride), frame->GetPlane(0));
    return frame;
}

namespace {

// Develops a RAW photo that LibRaw has opened; `heldBytes` are the file's bytes held in memory for it
// (none when LibRaw reads the file itself).
SP<Proc::IDataVideo> DevelopRaw(LibRaw& raw, std::uint64_t heldBytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames)
{
    auto const& sizes = raw.imgdata.sizes;
    ImageSize const full{sizes.width, sizes.height};
    bool const halfWanted = wanted.Any() && wanted.width * 2u <= sizes.width && wanted.height * 2u <= sizes.height;
    // LibRaw unpacks the sensor data whole, 16 bits a photo site (four channels for a photo already
    // demosaiced), whatever size it develops at. It develops the photo in four 16-bit channels, then
    // makes an 8-bit image, which is copied into the frame; a converter copies that once more. Half size
    // is the only reduction it has.
    std::uint64_t const sensorBytesPerSite = raw.imgdata.idata.filters != 0 ? 2 : 8;
    DecodeCost const cost{8 + 3 + 3 + CONVERTER_BYTES_PER_PIXEL,
                          std::uint64_t(sizes.raw_width) * sizes.raw_height * sensorBytesPerSite + heldBytes};
    auto const plan = PlanDecode(
        full, halfWanted ? Halved(full, 2) : full, cost, 2, [&](unsigned reduction) { return Halved(full, reduction); },
        what);
    bool const half = plan.size.width != full.width;
    DecodeReservation const reservation(plan.bytes, what);
    raw.imgdata.params.user_flip = 0; // the orientation is applied from the metadata
    raw.imgdata.params.output_bps = 8;
    raw.imgdata.params.half_size = half;
    if (int const status = raw.unpack(); status != 0)
        Fail(what, std::string("corrupt RAW data: ") + libraw_strerror(status));
    if (int const status = raw.dcraw_process(); status != 0)
        Fail(what, std::string("RAW processing failed: ") + libraw_strerror(status));
    int status = 0;
    std::unique_ptr<libraw_processed_image_t, decltype(&LibRaw::dcraw_clear_mem)> image(raw.dcraw_make_mem_image(
                                                                                            &status),
                                                                                        &LibRaw::dcraw_clear_mem);
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->colors != 3 || image->bits != 8)
        Fail(what, std::string("RAW output failed: ") + libraw_strerror(status));
    auto frame = frames.CreateFrame(PIX_FMT_RGB24, Info(image->width, image->height));
    CopyRows(image->data, static_cast<std::size_t>(image->width) * 3, frame->GetPlane(0));
    return frame;
}

} // namespace

SP<Proc::IDataVideo> DecodeRaw(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                               Proc::IFactoryDataVideo const& frames)
{
    auto raw = std::make_unique<LibRaw>();
    if (int const status = raw->open_buffer(const_cast<std::uint8_t*>(bytes.data()), bytes.size()); status != 0)
        Fail(what, std::string("not a readable RAW image: ") + libraw_strerror(status));
    return DevelopRaw(*raw, bytes.size(), wanted, what, frames);
}

SP<Proc::IDataVideo> DecodeRawFile(std::string const& path, WantedSize wanted, std::string const& what,
                                   Proc::IFactoryDataVideo const& frames)
{
    auto raw = std::make_unique<LibRaw>();
    if (int const status = raw->open_file(path.c_str()); status != 0)
        Fail(what, std::string("not a readable RAW image: ") + libraw_strerror(status));
    return DevelopRaw(*raw, 0, wanted, what, frames);
}

} // namespace Kelvor::Media
