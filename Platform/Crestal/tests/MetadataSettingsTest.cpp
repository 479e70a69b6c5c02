/*
 * Runs MetadataSettings on files made in a temporary folder. CreateMetadata loads the tags of a
 * path, GetMetadata hands out the object to read or change, and SaveMetadata writes it to a path.
 * Tags must read the same from a HEIC as from a JPEG, and a refused save must leave every byte of
 * the HEIC in place.
 */
#include "Crestal/MetadataSettings.h"
#include "Crestal/MetadataException.h"

#include "TestSupport/HeicMaker.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using M = Proc::IImageMetadata;

namespace {

SP<M> Read(QString const& path)
{
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
    return settings.GetMetadata();
}

} // namespace

TEST(MetadataSettings, ReadsTheExifOfAHeicAsOfAJpeg)
{
    TestSupport::TempDir dir;
    TestSupport::ExifEntries const entries = {{"Photo", "DateTimeOriginal", "2022:03:04 05:06:07"},
                                              {"Image", "Model", "K2"},
                                              {"GPSInfo", "GPSLatitude", "1/1 2/1 3/1"}};
    auto const heic = dir.File("phone.heic");
    auto const jpeg = dir.File("photo.jpg");
    TestSupport::WriteHeic(TestSupport::QuadrantImage(64, 64), heic, 1, entries);
    TestSupport::WriteImage(TestSupport::QuadrantImage(64, 64), jpeg);
    TestSupport::WriteExif(jpeg, entries);

    // Both files carry the same entries, so one set of expectations serves both; the path in the
    // message tells which one failed.
    for (auto const& path : {heic, jpeg}) {
        auto const metadata = Read(path);
        ASSERT_TRUE(metadata) << path.toStdString();
        EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, "Photo", "DateTimeOriginal")), "2022:03:04 05:06:07");
        EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, "Model")), "K2");
        EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_GPS, M::TAG_LATITUDE)), "1/1 2/1 3/1");
    }
}

// exiv2 0.27 cannot write into ISO media files: the save fails and the photo stays as it was.
TEST(MetadataSettings, SavingIntoAHeicFailsAndLeavesTheFile)
{
    TestSupport::TempDir dir;
    auto const heic = dir.File("phone.heic");
    TestSupport::WriteHeic(TestSupport::QuadrantImage(64, 64), heic, 1, {{"Image", "Model", "K2"}});
    // The whole file is kept for comparison, so damage outside the tags would show as well.
    auto const before = TestSupport::ReadAll(heic);
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(heic.toStdString()), SP<Conf::IFormatCodecVideo const>());
    // This changes the tag in memory only. K3 differs from the K2 in the file, so a save that went
    // through would alter the bytes.
    settings.GetMetadata()->Set(M::EXIF, M::BLOCK_IMAGE, "Model", "K3");

    EXPECT_THROW(settings.SaveMetadata(ioPath(heic.toStdString())), Crestal::MetadataException);

    EXPECT_EQ(TestSupport::ReadAll(heic), before);
}
