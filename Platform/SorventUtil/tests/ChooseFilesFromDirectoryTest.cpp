/*
 * Checks which entries a walk through a folder returns, and in which order, and how the last used
 * folder is remembered in the settings. The walk tests build small trees of photos, text files,
 * links, pipes and oddly named entries, then compare whole lists, so a surplus entry fails as
 * surely as a lost one. ChooseFilesFromDirectory yields the images alone, while
 * FindImagesInDirectory also yields the entries set apart in notImages. The settings test swaps
 * the application's settings manager and has to put the former one back.
 */
#include "SorventUtil/ChooseFilesFromDirectory.h"
#include "SorventUtil/SaveDirPath.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Kelvor::Sorvent {
namespace {

// Writes a file that is no image. The QFile closes itself when the function returns, so the
// content is on disk before the caller goes on.
void Touch(QString const& path, QByteArray const& content = "words")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(ChooseFilesFromDirectoryTest, ListsImagesOfTheFolderThenOfItsSubFoldersByName)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("b-sub/deeper"));
    ASSERT_TRUE(root.mkpath("a-sub"));
    auto const image = TestSupport::QuadrantImage(8, 8);
    TestSupport::WriteImage(image, root.filePath("z.jpg"));
    TestSupport::WriteImage(image, root.filePath("B.png"), "PNG");
    TestSupport::WriteImage(image, root.filePath("a-sub/one.jpg"));
    TestSupport::WriteImage(image, root.filePath("b-sub/deeper/two.JPG"));
    Touch(root.filePath("notes.txt"));
    Touch(root.filePath("b-sub/readme"));

    auto const found = ChooseFilesFromDirectory(dir.Path());

    // The folder's own images come first: z.jpg stands before a-sub/one.jpg although "a-sub" sorts
    // before "z". The walk reaches two.JPG through b-sub, which holds no image itself, and accepts
    // the ending in capitals.
    EXPECT_EQ(found, (QStringList{root.filePath("B.png"), root.filePath("z.jpg"), root.filePath("a-sub/one.jpg"),
                                  root.filePath("b-sub/deeper/two.JPG")}));
}

// A link back to the folder itself would make a walk that follows links run for ever.
TEST(ChooseFilesFromDirectoryTest, SymbolicLinksAreNeitherFollowedNorListed)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    ASSERT_TRUE(root.mkpath("inner"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("inner/photo.jpg"));
    ASSERT_TRUE(QFile::link(dir.Path(), root.filePath("inner/loop")));
    // The link leads to a real photo, so listing it would give the same photo twice.
    ASSERT_TRUE(QFile::link(root.filePath("inner/photo.jpg"), root.filePath("inner/alias.jpg")));

    EXPECT_EQ(ChooseFilesFromDirectory(dir.Path()), QStringList{root.filePath("inner/photo.jpg")});
    // The rule holds for the starting folder too: a link given as the start yields nothing, though
    // it leads to a folder with a photo below it.
    EXPECT_TRUE(ChooseFilesFromDirectory(root.filePath("inner/loop")).isEmpty());
}

// A path that does not exist and a path to a file, even an image, both end in an empty list rather
// than an error.
TEST(ChooseFilesFromDirectoryTest, MissingFolderOrFileGivesNothing)
{
    TestSupport::TempDir dir;
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), dir.File("photo.jpg"));
    EXPECT_TRUE(ChooseFilesFromDirectory(dir.File("missing")).isEmpty());
    EXPECT_TRUE(ChooseFilesFromDirectory(dir.File("photo.jpg")).isEmpty());
}

TEST(SaveDirPathTest, RemembersTheFolderOrTheFolderOfAFile)
{
    TestSupport::TempDir dir;
    // The settings manager is shared by the whole process, so the former one is kept and restored
    // at the end for the tests that follow.
    auto const previous = App::Application::GetSettingsManager();
    // The settings file lies in the temporary folder, so the test does not write to the user's own
    // settings.
    auto settings = App::SettingsManager::Create(dir.File("settings.ini"));
    App::Application::SetSettingsManager(settings);
    QDir(dir.Path()).mkdir("photos");
    Touch(dir.File("photos/a.jpg"));

    SaveDirPath(dir.File("photos"), "OpenDir");
    EXPECT_EQ(settings->Read("OpenDir", QString()).toString(), dir.File("photos"));
    // For a file its folder is stored: photos/a.jpg gives photos.
    SaveDirPath(dir.File("photos/a.jpg"), "OpenDir");
    EXPECT_EQ(settings->Read("OpenDir", QString()).toString(), dir.File("photos"));
    // A null path must leave the remembered folder as it is instead of clearing it.
    SaveDirPath(QString(), "OpenDir");
    EXPECT_EQ(settings->Read("OpenDir", QString()).toString(), dir.File("photos"));

    App::Application::SetSettingsManager(previous);
}

} // namespace
// Entries named like photos that are no image file are listed apart, without being opened (a pipe
// without a writer would block an open); a folder named like a photo is still walked.
TEST(ChooseFilesFromDirectoryTest, EntriesNamedLikePhotosThatAreNoFilesAreListedApart)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    // This folder shows up in two ways: its own path goes to notImages because of its name, and
    // the photo inside it still goes to images.
    ASSERT_TRUE(root.mkpath("x.jpg"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("x.jpg/inner.jpg"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(8, 8), root.filePath("photo.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath("pipe.png")).constData(), 0600), 0);
    // Not named like a photo, so this pipe must appear in neither list.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath("pipe.txt")).constData(), 0600), 0);

    auto const found = FindImagesInDirectory(dir.Path());

    EXPECT_EQ(found.images, (QStringList{root.filePath("photo.jpg"), root.filePath("x.jpg/inner.jpg")}));
    EXPECT_EQ(found.notImages, (QStringList{root.filePath("pipe.png"), root.filePath("x.jpg")}));
}

// A name that is not valid UTF-8 cannot be kept, but the walk lists it apart (decoded, with the
// replacement character for the odd byte) rather than losing it, in the folder and below a folder
// whose own name is not UTF-8.
TEST(ChooseFilesFromDirectoryTest, NamesThatAreNotUtf8AreListedApart)
{
    TestSupport::TempDir dir;
    QDir root(dir.Path());
    auto const image = TestSupport::QuadrantImage(8, 8);
    TestSupport::WriteImage(image, root.filePath("photo.jpg"));
    TestSupport::WriteImage(image, root.filePath("latin1.jpg"));
    Touch(root.filePath("notes.txt"));
    ASSERT_TRUE(root.mkpath("sub"));
    TestSupport::WriteImage(image, root.filePath("sub/inner.jpg"));
    // E9 followed by "-" is not valid UTF-8. A hex escape takes in every hex digit after it, so
    // the character that follows must not be one; here "-", "." and "j" end the escapes. The
    // returned path is the decoded form that the walk is expected to report.
    QString const odd = TestSupport::RenameToBytes(root.filePath("latin1.jpg"), "caf\xE9-latin1.jpg");
    TestSupport::RenameToBytes(root.filePath("notes.txt"), "notes\xE9.txt");
    // The folder is renamed last, after inner.jpg has been written through its readable path.
    QString const oddFolder = TestSupport::RenameToBytes(root.filePath("sub"), "d\xE9j\xE0");

    auto const found = FindImagesInDirectory(dir.Path());

    EXPECT_EQ(found.images, QStringList{root.filePath("photo.jpg")});
    EXPECT_EQ(odd, root.filePath(QString("caf") + QChar(QChar::ReplacementCharacter) + "-latin1.jpg"));
    // inner.jpg has a valid name, but its path leads through the odd folder, so it is set apart as
    // well. The renamed notes file is missing here because it is not named like a photo.
    EXPECT_EQ(found.notImages, (QStringList{odd, oddFolder + "/inner.jpg"}));
}

} // namespace Kelvor::Sorvent
