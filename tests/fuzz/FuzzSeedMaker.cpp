// Writes the seed corpora of the fuzz harnesses into the folder given as its argument:
//   photos/  the packaged sample photos, made small and written in every format the loader reads
//            (JPEG with EXIF, PNG, WebP, BMP, TIFF, HEIC, DNG), and a few bad files: cut short,
//            claiming sizes far past the decode budget, empty, or with a broken EXIF block;
//   ipc/     framed messages of the editor link, whole, split, oversized and malformed.
// The photo helpers are the tests' own; a helper's failed check ends the maker with exit code 1.

#include "Lusko/DefaultProtocol.h"
#include "Lusko/FrameReader.h"

#include "TestSupport/DngMaker.h"
#include "TestSupport/HeicMaker.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/RealPhotos.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Kelvor;
using namespace Kelvor::TestSupport;

namespace {

// Small photos keep each run of a harness short, so that a minute reaches many inputs.
constexpr int SEED_SIDE = 96;

QImage Small(QImage const& image)
{
    return image.scaled(SEED_SIDE, SEED_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

QImage EvenSides(QImage const& image)
{
    return image.copy(0, 0, image.width() & ~1, image.height() & ~1);
}

std::vector<QImage> SamplePhotos()
{
    std::vector<QImage> images;
    for (auto const& photo : RealPhotoCatalogue()) {
        QImage const image(RealPhotoSource(photo));
        if (!image.isNull())
            images.push_back(Small(image));
    }
    if (images.empty())
        images.push_back(QuadrantImage(SEED_SIDE, SEED_SIDE / 2));
    return images;
}

ExifEntries const& SampleExif()
{
    static ExifEntries const entries = {
        {"Image", "Make", "Kelvor"},         {"Image", "Model", "K1 Mark II"},
        {"Image", "Orientation", "6"},       {"Photo", "DateTimeOriginal", "2024:05:01 08:05:00"},
        {"GPSInfo", "GPSLatitudeRef", "N"},  {"GPSInfo", "GPSLatitude", "38/1 43/1 2028/100"},
        {"GPSInfo", "GPSLongitudeRef", "W"}, {"GPSInfo", "GPSLongitude", "9/1 8/1 2148/100"},
    };
    return entries;
}

void WriteGoodPhotos(QDir const& out, std::vector<QImage> const& images)
{
    for (std::size_t i = 0; i < images.size(); ++i) {
        QString const stem = out.filePath(QStringLiteral("sample%1").arg(i));
        WriteImage(images[i], stem + ".jpg", "JPG", 85);
        WriteExif(stem + ".jpg", SampleExif());
    }
    QImage const first = images.front();
    for (char const* format : {"PNG", "WEBP", "BMP", "TIFF"})
        WriteImage(first, out.filePath(QStringLiteral("sample.%1").arg(QString::fromLatin1(format).toLower())), format);
    WriteHeic(first.scaled(64, 64), out.filePath("sample.heic"), 1, SampleExif());
    WriteHeic(images.back().scaled(64, 96), out.filePath("turned.heic"), 6);
    WriteAll(out.filePath("sample.dng"), DngBytes(EvenSides(first.scaled(32, 24))));
}

void WriteBadPhotos(QDir const& out)
{
    // Plain pixels without a colour profile, so that each writer makes its simplest file, the one the
    // size patches expect.
    QImage const image = QuadrantImage(SEED_SIDE, SEED_SIDE / 2);
    auto const jpeg = out.filePath("sample0.jpg");
    auto const bytes = ReadAll(jpeg);
    WriteAll(out.filePath("cut-short.jpg"), bytes.left(bytes.size() / 2));
    WriteAll(out.filePath("empty.img"), QByteArray());
    WriteAll(out.filePath("only-magic.jpg"), QByteArray("\xFF\xD8\xFF\xE1", 4));

    // An EXIF block whose length runs past the end of the file.
    auto broken = bytes;
    int const app1 = broken.indexOf(QByteArray("\xFF\xE1", 2));
    if (app1 >= 0 && app1 + 3 < broken.size()) {
        broken[app1 + 2] = '\xFF';
        broken[app1 + 3] = '\xF0';
        WriteAll(out.filePath("exif-past-end.jpg"), broken.left(app1 + 64));
    }

    // Headers claiming sizes far past the decode budget over a small image's pixels.
    auto const written = [&](QString const& name, char const* format) {
        QString const path = out.filePath(name);
        WriteImage(image, path, format);
        return path;
    };
    PatchJpegSize(written("huge.jpg", "JPG"), 65000, 65000);
    PatchPngSize(written("huge.png", "PNG"), 200000, 200000);
    PatchBmpSize(written("huge.bmp", "BMP"), 200000, 200000);
    PatchWebpSize(written("huge.webp", "WEBP"), 16000, 16000);
    PatchTiffSize(written("huge.tiff", "TIFF"), 200000, 200000);
    WriteHeic(image.scaled(64, 64), out.filePath("huge.heic"), 1);
    PatchHeicSize(out.filePath("huge.heic"), 60000, 60000);
    WriteAll(out.filePath("huge.dng"), DngBytes(EvenSides(image.scaled(32, 24)), 60000, 60000));
}

// Seeds of the link's harness start with the piece size the stream is fed in, less one.
void WriteStream(QDir const& out, QString const& name, char piece, std::vector<QByteArray> const& messages)
{
    QByteArray stream(1, piece);
    for (auto const& message : messages)
        stream += App::FrameReader::Encode(message);
    WriteAll(out.filePath(name), stream);
}

void WriteIpcSeeds(QDir const& out)
{
    using App::DefaultProtocol;
    QString const photo = QStringLiteral("/home/user/Pictures/2024/holiday photo.jpg");
    QString const connectId = QStringLiteral("marbleo.0123456789abcdef0123456789abcdef");
    std::vector<QByteArray> const commands = {
        DefaultProtocol::Command("OPEN_FILE", photo),
        DefaultProtocol::Command("FILE_OPENED", photo),
        DefaultProtocol::Command("FILE_SAVED", photo),
        DefaultProtocol::Command("REMOVE_GPS_INFO", photo),
    };
    WriteStream(out, "introduction", '\xFF', {DefaultProtocol::NewApplication(connectId)});
    WriteStream(out, "commands", '\xFF', commands);
    WriteStream(out, "commands-byte-by-byte", '\0', commands);
    WriteStream(out, "general", '\x10',
                {DefaultProtocol::AddFiles({photo, photo + "2"}), DefaultProtocol::ChangeLocale("de_DE"),
                 DefaultProtocol::ApplicationQuit(connectId),
                 QByteArray(R"({"type":"ERROR_MESSAGE","parameter":"The file cannot be saved"})"),
                 QByteArray(R"({"type":"REQUEST_AVAILABILITY","parameter":""})"),
                 QByteArray(R"({"type":"SWITCH_PRESETS_TAB","parameter":"2"})")});
    WriteStream(out, "malformed", '\xFF',
                {QByteArray("[1,2,3]"), QByteArray(R"({"type":7})"), QByteArray(R"({"type":"COMMAND","name":)"),
                 QByteArray(R"({"type":"COMMAND","name":"OPEN_FILE","parameter":["a"]})"),
                 QByteArray(R"({"type":"ADD_FILES","files":"not a list"})"), QByteArray("\xC3\x28\xFF", 3),
                 QByteArray(R"({"type":"NO_SUCH_TYPE"})"), DefaultProtocol::NewApplication("brisken.XYZ")});
    QByteArray oversized(1, '\xFF');
    oversized += QByteArray("\x7F\xFF\xFF\xFF", 4);
    oversized += "{}";
    WriteAll(out.filePath("oversized-frame"), oversized);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    QGuiApplication app(argc, argv);
    QDir const root(QString::fromLocal8Bit(argv[1]));
    QDir const photos(root.filePath("photos"));
    QDir const ipc(root.filePath("ipc"));
    root.mkpath("photos");
    root.mkpath("ipc");

    auto const images = SamplePhotos();
    WriteGoodPhotos(photos, images);
    WriteBadPhotos(photos);
    WriteIpcSeeds(ipc);
    if (::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        return 1;
    std::printf("seeds: %lld photos, %lld link streams in %s\n",
                static_cast<long long>(photos.entryList(QDir::Files).size()),
                static_cast<long long>(ipc.entryList(QDir::Files).size()), argv[1]);
    return 0;
}
