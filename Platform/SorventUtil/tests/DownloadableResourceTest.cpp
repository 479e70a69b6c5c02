/*
 * Checks when a resource file on disk counts as present: the manifest must list it and its
 * checksum must match. The tests point BRISKEN_DATA_DIR at a temporary folder, may write a file
 * under resources/libraries, and then call Init and StartDownload on a RecordingResource, whose
 * list of statuses tells the outcome. The environment variable and the manifest belong to the
 * whole process, so they are reset for the tests that follow.
 */
#include "SorventUtil/DownloadableResource.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace Kelvor::Sorvent {
namespace {

QByteArray const CONTENT = "weights of a model";

// Gives the checksum as lower-case hex text, the form in which the test's manifest entry holds it.
std::string Sha256(QByteArray const& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// Keeps every status it is given.
class RecordingResource : public DownloadableResource {
public:
    std::vector<int> statuses;

protected:
    // Records the status and then passes it on; without the call to the base class, GetStatus
    // would not report it.
    void SetStatus(DownloadInfo const& info) override
    {
        statuses.push_back(info.status);
        DownloadableResource::SetStatus(info);
    }
};

// listed says whether the manifest names the file, written whether it lies on disk, and status is
// the only status expected.
struct PresenceCase {
    char const* name;
    bool listed;
    bool written;
    QByteArray content;
    int status;
};

class DownloadableResourceTest : public ::testing::TestWithParam<PresenceCase> {
protected:
    // Members are built before the constructor's body runs, so m_dir already has its path here.
    DownloadableResourceTest() { qputenv("BRISKEN_DATA_DIR", m_dir.Path().toUtf8()); }
    ~DownloadableResourceTest() override
    {
        // Drops the manifest set by the case. The tests further down set none and would otherwise
        // run with this one.
        DownloadableResource::SetManifest(std::nullopt);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    // Creates the folders first, since opening a file for writing does not create them.
    void Write(QString const& name, QByteArray const& content) const
    {
        QDir().mkpath(m_dir.File("resources/libraries"));
        QFile file(m_dir.File("resources/libraries/" + name + ".dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestSupport::TempDir m_dir;
};

TEST_P(DownloadableResourceTest, IsPresentOnlyWithTheListedChecksumAndAnswersAtOnce)
{
    DownloadableResource::Manifest manifest;
    // In the NotListed case the manifest stays empty but is still set, so the case does not depend
    // on the default one.
    if (GetParam().listed)
        manifest.emplace("align.dat", Core::ModelManifest::Entry{std::uint64_t(CONTENT.size()), Sha256(CONTENT), {}});
    DownloadableResource::SetManifest(manifest);
    if (GetParam().written)
        Write("align", GetParam().content);
    RecordingResource resource;
    resource.Init("align", "dat.zip", "libraries");
    // The "dat.zip" ending given to Init names the archive, while the file on disk is align.dat.
    EXPECT_EQ(resource.GetFilePath().toQString(), m_dir.File("resources/libraries/align.dat"));
    resource.StartDownload(false);
    // Comparing the whole list shows that one status was reported, before StartDownload returned
    // and with no status in between.
    EXPECT_EQ(resource.statuses, std::vector<int>{GetParam().status});
    EXPECT_EQ(resource.GetStatus().status, GetParam().status);
}

// "Altered" is one byte longer than the listed content. "AlteredSameSize" has the same 18 bytes
// but for the last letter, so its size cannot give it away and the checksum must.
INSTANTIATE_TEST_SUITE_P(DownloadableResource, DownloadableResourceTest,
                         ::testing::Values(PresenceCase{"RightChecksum", true, true, CONTENT, DownloadInfo::Downloaded},
                                           PresenceCase{"Missing", true, false, {}, DownloadInfo::Failed},
                                           PresenceCase{"Altered", true, true, CONTENT + "!", DownloadInfo::Failed},
                                           PresenceCase{"AlteredSameSize", true, true, "weights of a modeL",
                                                        DownloadInfo::Failed},
                                           PresenceCase{"Empty", true, true, {}, DownloadInfo::Failed},
                                           PresenceCase{"NotListed", false, true, CONTENT, DownloadInfo::Failed}),
                         [](auto const& info) { return std::string(info.param.name); });

// Each screen that offers a resource asks for it: the log names a missing one once in a run.
TEST(DownloadableResourceLogTest, AMissingResourceIsLoggedOncePerRun)
{
    TestSupport::TempDir dir;
    qputenv("BRISKEN_DATA_DIR", dir.Path().toUtf8());
    TestSupport::LogCapture log(google::GLOG_WARNING);
    // Every round makes new resource objects, so what has been logged must be remembered outside
    // them and by name: six requests, one line for each name. "align" is avoided because the
    // Missing case above may already have used up its line.
    for (int i = 0; i < 3; ++i)
        for (char const* name : {"horizon", "aligner"}) {
            RecordingResource resource;
            resource.Init(name, "dat.zip", "libraries");
            resource.StartDownload(false);
            EXPECT_EQ(resource.statuses, std::vector<int>{DownloadInfo::Failed});
        }
    EXPECT_EQ(log.Count("Resource horizon is missing"), 1);
    EXPECT_EQ(log.Count("Resource aligner is missing"), 1);
    qunsetenv("BRISKEN_DATA_DIR");
}

TEST(DownloadableResourceShippedTest, TheShippedManifestListsNothingThisBuildCouldFetch)
{
    TestSupport::TempDir dir;
    qputenv("BRISKEN_DATA_DIR", dir.Path().toUtf8());
    QDir().mkpath(dir.File("resources/libraries"));
    QFile file(dir.File("resources/libraries/align.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CONTENT);
    // Closing writes out the buffered content before the resource looks at the file.
    file.close();
    RecordingResource resource;
    resource.Init("align", "dat.zip", "libraries");
    // No manifest was set here, so the default one decides. The file exists, yet it fails because
    // it is not listed, even with true passed.
    resource.StartDownload(true);
    EXPECT_EQ(resource.statuses, std::vector<int>{DownloadInfo::Failed});
    qunsetenv("BRISKEN_DATA_DIR");
}

} // namespace
} // namespace Kelvor::Sorvent
