#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"
#include "Velmora/Exception.h"

#include "TestSupport/ChildProcess.h"
#include "TestSupport/FileBytes.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

using namespace Kelvor;

namespace {

// Far above what a decode of these small pictures takes, far below what their claims made the
// readers take (1 to 2.3 GiB).
constexpr long LIMIT_MIB = 160;

QByteArray Be32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Le16(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Le32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(QByteArray const& type, QByteArray const& data)
{
    auto const body = type + data;
    auto const crc = crc32(0, reinterpret_cast<Bytef const*>(body.constData()), static_cast<uInt>(body.size()));
    return Be32(static_cast<std::uint32_t>(data.size())) + body + Be32(static_cast<std::uint32_t>(crc));
}

QByteArray const PNG_SIGNATURE("\x89PNG\r\n\x1a\n", 8);

// The signature and the header of a 96 x 96 picture of 8-bit RGB.
QByteArray PngHead()
{
    return PNG_SIGNATURE + Chunk("IHDR", Be32(96) + Be32(96) + QByteArray("\x08\x02\x00\x00\x00", 5));
}

// Then a chunk of `type` whose length field claims 0x74970025 bytes, and nothing more: for tEXt,
// 41 bytes that made libpng allocate 1.8 GiB.
QByteArray PngClaiming(QByteArray const& type)
{
    return PngHead() + Be32(0x74970025) + type;
}

// A zlib stream of `pieces` times the bytes of `piece`.
QByteArray Deflated(QByteArray const& piece, int pieces)
{
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray out;
    std::vector<Bytef> buffer(1 << 16);
    auto pump = [&](int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        stream.avail_in = static_cast<uInt>(flush == Z_FINISH ? 0 : piece.size());
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<char const*>(buffer.data()),
                       static_cast<int>(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    // A full flush leaves no history behind it, so every later piece compresses to the same bytes:
    // those of the second piece are repeated rather than compressed again.
    pump(Z_FULL_FLUSH);
    auto const first = out.size();
    if (pieces > 1)
        pump(Z_FULL_FLUSH);
    auto const repeated = out.mid(first);
    for (int i = 2; i < pieces; ++i)
        out += repeated;
    // A last empty stored block, and the checksum of the whole.
    out += QByteArray("\x01\x00\x00\xff\xff", 5);
    auto checksum = adler32(0, nullptr, 0);
    for (int i = 0; i < pieces; ++i)
        checksum =
            adler32(checksum, reinterpret_cast<Bytef const*>(piece.constData()), static_cast<uInt>(piece.size()));
    deflateEnd(&stream);
    return out + Be32(static_cast<std::uint32_t>(checksum));
}

QByteArray PngImageData()
{
    QByteArray rows;
    for (int y = 0; y < 96; ++y)
        rows += QByteArray(1, '\0') + QByteArray(96 * 3, '\x80');
    return Chunk("IDAT", Deflated(rows, 1)) + Chunk("IEND", {});
}

// Sixty compressed text chunks of 7.9 MB each, under libpng's limit of a chunk: 460 KB that libpng
// kept whole and Qt copied, 2.3 GiB.
QByteArray PngOfManyTexts()
{
    auto const text = Chunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(7'900'000, 'A'), 1));
    QByteArray png = PngHead();
    for (int i = 0; i < 60; ++i)
        png += text;
    return png + PngImageData();
}

// An icon whose one picture is the 41-byte PNG: Qt, left to guess the format, read it as an icon
// and the PNG inside it through libpng.
QByteArray IconAroundPng()
{
    auto const png = PngClaiming("tEXt");
    QByteArray entry;
    entry += QByteArray("\x60\x60\x00\x00", 4) + Le16(1) + Le16(32) + Le32(static_cast<std::uint32_t>(png.size())) +
             Le32(6 + 16);
    return Le16(0) + Le16(1) + Le16(1) + entry + png;
}

struct TiffEntry {
    std::uint16_t tag;
    std::uint32_t value;
};

// A little-endian TIFF of one directory of LONG entries (in tag order), followed by `data`, whose
// offset is the value of the entries given 0 for `dataTag`.
QByteArray Tiff(std::vector<TiffEntry> entries, std::uint16_t dataTag, QByteArray const& data)
{
    auto const dataOffset = static_cast<std::uint32_t>(8 + 2 + 12 * entries.size() + 4);
    QByteArray tiff = QByteArray("II*\0", 4) + Le32(8) + Le16(static_cast<std::uint16_t>(entries.size()));
    for (auto const& entry : entries)
        tiff += Le16(entry.tag) + Le16(4) + Le32(1) + Le32(entry.tag == dataTag ? dataOffset : entry.value);
    return tiff + Le32(0) + data;
}

// 16 x 16 grey pixels in one tile of 32768 x 32768, deflated from 1 GiB of zeros to 1 MB: libtiff
// filled a buffer of the tile's size.
QByteArray TiffOfAHugeTile()
{
    auto const data = Deflated(QByteArray(1 << 20, '\0'), 1024);
    return Tiff({{256, 16},
                 {257, 16},
                 {258, 8},
                 {259, 8},
                 {262, 1},
                 {277, 1},
                 {322, 32768},
                 {323, 32768},
                 {324, 0},
                 {325, static_cast<std::uint32_t>(data.size())}},
                324, data);
}

// 256 x 256 pixels of 8000 samples each in one strip, deflated from 512 MiB of zeros.
QByteArray TiffOfThousandsOfSamples()
{
    auto const data = Deflated(QByteArray(1 << 20, '\0'), 512);
    return Tiff({{256, 256},
                 {257, 256},
                 {258, 8},
                 {259, 8},
                 {262, 1},
                 {273, 0},
                 {277, 8000},
                 {278, 256},
                 {279, static_cast<std::uint32_t>(data.size())},
                 {284, 1}},
                273, data);
}

struct Run {
    std::string output;
    long peakMiB = -1;
};

// Decodes the file in the decode worker and reads what it prints.
Run DecodeInChild(QString const& path)
{
    auto const child = TestSupport::RunChild({HASTREL_DECODE_WORKER, path.toStdString()});
    EXPECT_TRUE(child.EndedWell()) << child.output;
    Run run{child.output};
    auto const peak = run.output.rfind("peak_resident_kib ");
    if (peak != std::string::npos)
        run.peakMiB = std::stol(run.output.substr(peak + 18)) / 1024;
    return run;
}

struct ClaimCase {
    char const* name;
    std::function<QByteArray()> bytes;
    char const* reason;
};

void PrintTo(ClaimCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ClaimedLengthsTest : public ::testing::TestWithParam<ClaimCase> {};

} // namespace

// A file whose lengths claim far more than it holds, or whose few compressed bytes would fill buffers
// that the picture's size does not account for, is refused with the reason before any reader
// allocates for it: the decode stays far below what the claim would take.
TEST_P(ClaimedLengthsTest, IsRefusedBeforeAnyReaderAllocatesForTheClaim)
{
    TestSupport::TempDir dir;
    auto const path = dir.File(GetParam().name);
    TestSupport::WriteAll(path, GetParam().bytes());
    auto const run = DecodeInChild(path);
    EXPECT_EQ(run.output.rfind("refused: image: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(GetParam().reason), std::string::npos) << run.output;
    EXPECT_GE(run.peakMiB, 0) << run.output;
    EXPECT_LT(run.peakMiB, LIMIT_MIB) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClaimedLengthsTest,
    ::testing::Values(
        ClaimCase{"text.png", [] { return PngClaiming("tEXt"); },
                  "the file of 41 bytes is damaged: its tEXt chunk at byte 33 claims 1956053029 bytes, and only 0 "
                  "follow"},
        ClaimCase{"compressedText.png", [] { return PngClaiming("zTXt"); }, "its zTXt chunk at byte 33 claims"},
        ClaimCase{"internationalText.png", [] { return PngClaiming("iTXt"); }, "its iTXt chunk at byte 33 claims"},
        ClaimCase{"palette.png", [] { return PngClaiming("sPLT"); }, "its sPLT chunk at byte 33 claims"},
        ClaimCase{"manyTexts.png", PngOfManyTexts, "its text and colour profile take more than 16 MiB once inflated"},
        ClaimCase{"icon.png", IconAroundPng, "not a PNG, GIF, BMP, WebP or TIFF image"},
        ClaimCase{"hugeTile.tif", TiffOfAHugeTile,
                  "each of its tiles (32768 x 32768 pixels of 1 x 8 bits) decodes to more than its image of 16 x 16 "
                  "pixels can take"},
        ClaimCase{"samples.tif", TiffOfThousandsOfSamples,
                  "each of its strips (256 x 256 pixels of 8000 x 8 bits) decodes to more than its image"}),
    [](auto const& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

namespace {

std::vector<std::uint8_t> Encoded(QImage const& image, char const* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> AsVector(QByteArray const& bytes)
{
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

// What real files carry stays readable: text and a colour profile under the bound, a tile larger
// than a small image, and each format Qt is let read.
TEST(ClaimedLengths, OrdinaryFilesStillDecode)
{
    auto image = TestSupport::QuadrantImage(96, 64);
    image.setColorSpace(QColorSpace::SRgb);
    image.setText("Description", QString(1 << 20, 'x'));
    std::vector<std::pair<char const*, std::vector<std::uint8_t>>> files{
        {"text and profile", Encoded(image, "PNG")},
        {"GIF",
         AsVector(QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00"
                             "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                             "D\x01\x00;",
                             43))},
        {"BMP", Encoded(TestSupport::QuadrantImage(96, 64), "BMP")},
        {"WebP", Encoded(TestSupport::QuadrantImage(96, 64), "WEBP")},
        {"TIFF", Encoded(TestSupport::QuadrantImage(96, 64), "TIFF")},
        {"tile beyond the image", AsVector(Tiff({{256, 16},
                                                 {257, 16},
                                                 {258, 8},
                                                 {259, 1},
                                                 {262, 1},
                                                 {277, 1},
                                                 {322, 256},
                                                 {323, 256},
                                                 {324, 0},
                                                 {325, 65536}},
                                                324, QByteArray(65536, '\x40')))},
    };
    auto const* frames = Proc::IFactoryDataVideo::Default().get();
    for (auto const& [name, bytes] : files) {
        try {
            auto const frame = Media::DecodeWithQt(bytes, {}, "image", *frames);
            EXPECT_GT(frame->GetFrameInfo().width, 0u) << name;
        } catch (Exception const& e) {
            ADD_FAILURE() << name << ": " << GetDescription(e);
        }
    }
}
