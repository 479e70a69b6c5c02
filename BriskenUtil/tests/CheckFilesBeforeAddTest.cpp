#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"
#include "SorventUtil/Removable.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Kelvor;
using Plan = QList<QPair<QString, QString>>;

namespace {

class CheckFilesBeforeAddTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto const* folder : {"card1", "card2", "disk", "target"})
            QDir(dir.Path()).mkpath(folder);
        Sorvent::SetRemovableProvider([this](QString const& path) { return path.contains("/card"); });
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            texts.append(box.GetText());
            return answer;
        });
        Gui::StandardDialogs::SetDirectoryAnswerProvider([this](auto const&) { return dir.File("target"); });
    }
    void TearDown() override
    {
        Sorvent::SetRemovableProvider({});
        Util::AlertBox::SetAnswerProvider({});
        Gui::StandardDialogs::SetDirectoryAnswerProvider({});
        Util::SetCanReadFileInProvider({});
    }
    QString Make(QString const& name)
    {
        TestSupport::WriteAll(dir.File(name), "x");
        return QFileInfo(dir.File(name)).canonicalFilePath();
    }

    TestSupport::TempDir dir;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList texts;
};

} // namespace

TEST_F(CheckFilesBeforeAddTest, FixedDrivesNeedNoQuestion)
{
    auto const a = Make("disk/a.jpg");
    auto const b = Make("disk/b.jpg");
    EXPECT_EQ(Util::CheckFilesToCopyBeforeAddDialog({a, b}), (Plan{{QString(), a}, {QString(), b}}));
    EXPECT_TRUE(texts.isEmpty());
}

TEST_F(CheckFilesBeforeAddTest, CopiesGetDistinctNamesIgnoringCaseAndNeverExistingOnes)
{
    auto const fixed = Make("disk/f.jpg");
    auto const first = Make("card1/a.jpg");
    auto const second = Make("card2/A.JPG");
    auto const target = QFileInfo(dir.File("target")).canonicalFilePath();
    Make("target/A(1).JPG");

    auto const plan = Util::CheckFilesToCopyBeforeAddDialog({first, fixed, second});

    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0], (QPair<QString, QString>(QString(), fixed)));
    EXPECT_EQ(plan[1], (QPair<QString, QString>(first, dir.File("target") + "/a.jpg")));
    EXPECT_EQ(plan[2].second, dir.File("target") + "/A(1)(3).JPG");
    EXPECT_EQ(texts, QStringList{"Some of the selected photos are on removable storage. Would you like copy they to "
                                 "your hard drive?"});
    (void)target;
}

TEST_F(CheckFilesBeforeAddTest, AnswersNoAndCancel)
{
    auto const file = Make("card1/a.jpg");
    answer = QMessageBox::No;
    EXPECT_EQ(Util::CheckFilesToCopyBeforeAddDialog({file}), (Plan{{QString(), file}}));
    answer = QMessageBox::Cancel;
    EXPECT_TRUE(Util::CheckFilesToCopyBeforeAddDialog({file}).isEmpty());
}

TEST_F(CheckFilesBeforeAddTest, CopyingNeverOverwritesAndReportsFailures)
{
    auto const source = Make("card1/a.jpg");
    auto const taken = Make("target/taken.jpg");
    TestSupport::WriteAll(taken, "keep me");

    auto const result = Util::CopyFilesBeforeAdd({{source, dir.File("target/new.jpg")}, {source, taken}});

    EXPECT_EQ(result.added, QList<QString>{dir.File("target/new.jpg")});
    ASSERT_EQ(result.failed.size(), 1);
    EXPECT_EQ(result.failed.front().second, taken);
    EXPECT_EQ(TestSupport::ReadAll(taken), "keep me");
}

TEST_F(CheckFilesBeforeAddTest, UnreadableFoldersAreAskedOnceAndReported)
{
    auto const a = Make("card1/a.jpg");
    auto const b = Make("card1/b.jpg");
    auto const c = Make("disk/c.jpg");
    int asked = 0;
    Util::SetCanReadFileInProvider([&](QString const& folder) {
        if (folder.endsWith("card1"))
            return ++asked, false;
        return true;
    });
    answer = QMessageBox::Ok;

    EXPECT_EQ(Util::CheckFilesReadableDialog({a, b, c}), QList<QString>{c});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texts, QStringList{"Some of the selected files do not have read permissions, they will not be added."});
}
