#include "WorkspaceFixture.h"

#include "TestSupport/FileBytes.h"

namespace Kelvor::Brisken::Test {
namespace {

using ImportReportTest = WorkspaceFixture;

TEST_F(ImportReportTest, AFileThatIsNoPictureIsNamedToTheUserAndTheOthersAreAdded)
{
    QString const broken = QFileInfo(Photo("a.png")).dir().filePath("broken.jpg");
    TestSupport::WriteAll(broken, "\xFF\xD8\xFF this is not a picture");
    chosen = {QFileInfo(broken).dir().filePath("a.png"), broken, Photo("b.png")};

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(WaitForPhotos(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.front().contains("broken.jpg")) << alerts.front().toStdString();
    EXPECT_FALSE(alerts.front().contains("a.png")) << alerts.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(broken)) << "the file itself is left alone";
}

} // namespace
} // namespace Kelvor::Brisken::Test
