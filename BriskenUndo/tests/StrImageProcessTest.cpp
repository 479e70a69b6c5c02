/*
 * Checks the undo record of one processed photo directly on files in a temporary folder, without a
 * journal or catalogue. A record is made first and the processed bytes are written after it; from
 * then on each Work call switches between the undone and the done state, and Drop gives the record
 * up. When the result path equals the photo's path the edit is in place, otherwise the result is a
 * new file beside an untouched original.
 */
#include "UndoFixture.h"

#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

#include "BriskenUtil/Util/ExceptionRename.h"

#include "TestSupport/TempDir.h"

#include "Velmora/IOException.h"

namespace Kelvor::Brisken::Test {
namespace {

using BatchUndo::GetUndoPath;
using BatchUndo::StrImageProcess;

class StrImageProcessTest : public ::testing::Test {
protected:
    StrImageProcessTest() : locker(FileAccessLocker::Create()) {}

    QString File(QString const& name) const { return dir.File(name); }

    DataModel Photo(QString const& name, QByteArray const& bytes)
    {
        // The file is really written, and the model takes its size from the same bytes, so
        // "unprocessed" gives 11.
        WriteFile(File(name), bytes);
        return DataModel(name, "ID-" + name, ItemType::Photo, FromQString(File(name)), {},
                         static_cast<unsigned long long>(bytes.size()), {}, {});
    }

    QStringList Copies(QString const& folder = QString()) const
    {
        // Lists the files in the hidden undo folder of the given folder, or of the test folder
        // when none is given. A folder that does not exist yields an empty list.
        return QDir((folder.isEmpty() ? dir.Path() : folder) + "/." + BatchUndo::GetApplicationId())
            .entryList(QDir::Files);
    }

    TestSupport::TempDir dir;
    SP<IFileAccessLocker> locker;
};

TEST_F(StrImageProcessTest, UndoFolderIsOnlyNamedWithoutCreateAndMadeOnceWithIt)
{
    ioPath const photo = FromQString(File("any name.jpg"));
    ioPath const folder = GetUndoPath(photo, false);
    EXPECT_EQ(folder.toQString(), dir.Path() + "/.Brisken");
    EXPECT_FALSE(folder.exists());
    EXPECT_EQ(GetUndoPath(photo, true), folder);
    EXPECT_TRUE(folder.is_directory());
    EXPECT_EQ(GetUndoPath(FromQString(File("other.png")), true), folder);
    // Just the undo folder itself is created; when the photo's own folder is missing the call
    // throws.
    EXPECT_THROW(GetUndoPath(FromQString(File("missing/sub/x.jpg")), true), Core::IOException);
}

// The original of a result kept as a new file stays the user's file at its path throughout: undo
// puts the new file away beside its own folder, redo brings it back, and dropping the record in
// either state never deletes the original.
TEST_F(StrImageProcessTest, AResultKeptAsANewFileNeverMovesOrDeletesTheOriginal)
{
    QDir().mkpath(File("out"));
    auto const photo = Photo("photo.jpg", "unprocessed");
    ioPath const result = FromQString(File("out/photo-edited.jpg"));
    auto record = std::make_unique<StrImageProcess>(*locker, photo, result);
    WriteFile(result.toQString(), "processed!");
    EXPECT_EQ(ReadFile(File("photo.jpg")), "unprocessed");

    // The first Work is the undo: the new file moves into the undo folder beside it, and the
    // original is not touched.
    record->Work();
    EXPECT_EQ(ReadFile(File("photo.jpg")), "unprocessed");
    EXPECT_FALSE(result.exists());
    EXPECT_EQ(Copies(File("out")).size(), 1) << "the new file waits beside its own folder";
    DataModels items;
    record->UpdateData(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path.toQString(), File("photo.jpg"));
    // The size must be that of the original: "unprocessed" has 11 bytes, "processed!" has 10.
    EXPECT_EQ(items[0].file_size, 11u);

    record->Work();
    EXPECT_EQ(ReadFile(result.toQString()), "processed!");
    EXPECT_EQ(ReadFile(File("photo.jpg")), "unprocessed");
    record->Drop();
    EXPECT_EQ(ReadFile(File("photo.jpg")), "unprocessed");
    EXPECT_EQ(ReadFile(result.toQString()), "processed!");

    // A second record on the same files, this time dropped after one Work, while the new file is
    // still put away.
    StrImageProcess undone(*locker, photo, result);
    undone.Work();
    undone.Drop();
    EXPECT_EQ(ReadFile(File("photo.jpg")), "unprocessed") << "dropped while undone";
}

TEST_F(StrImageProcessTest, AMissingCopyFailsTheApplicationAndLeavesThePhoto)
{
    auto const photo = Photo("photo.jpg", "unprocessed");
    StrImageProcess record(*locker, photo, photo.path);
    WriteFile(File("photo.jpg"), "processed");
    // The constructor has already kept the original here. With no copy, value(0) is an empty
    // string instead of an access out of range, and the removal below fails the test.
    QString const copy = dir.Path() + "/.Brisken/" + Copies().value(0);
    ASSERT_TRUE(QFile::remove(copy));
    try {
        record.Work();
        FAIL() << "no exception";
    } catch (Util::ExceptionRename const& e) {
        EXPECT_EQ(GetDescription(e), "Cannot rename " + copy.toStdString() + ": file not exists");
    }
    // The failed call must not have moved the processed photo away before it noticed the missing
    // copy.
    EXPECT_EQ(ReadFile(File("photo.jpg")), "processed");
    EXPECT_FALSE(record.Check());
    // With the copy gone the record no longer passes its check, yet dropping it, even twice, must
    // not throw.
    record.Drop();
    record.Drop();
}

TEST_F(StrImageProcessTest, EveryApplicationKeepsTheOtherVersionUnderAFreshName)
{
    auto const photo = Photo("photo.jpg", "v1");
    StrImageProcess record(*locker, photo, photo.path);
    WriteFile(File("photo.jpg"), "v2");
    QStringList seen = Copies();
    // At the start v2 is on disk and v1 is kept. The first Work puts v1 on disk and keeps v2, the
    // second reverses that, the third repeats the first; one copy remains after each.
    for (char const* expected : {"v1", "v2", "v1"}) {
        record.Work();
        EXPECT_EQ(ReadFile(File("photo.jpg")), expected);
        ASSERT_EQ(Copies().size(), 1);
        EXPECT_FALSE(seen.contains(Copies().value(0))) << "a copy name is never used twice";
        seen << Copies();
    }
    record.Drop();
    // Dropping deletes the kept version and leaves whatever is at the photo's path, here v1 after
    // three switches.
    EXPECT_TRUE(Copies().isEmpty());
    EXPECT_EQ(ReadFile(File("photo.jpg")), "v1");
}

} // namespace
} // namespace Kelvor::Brisken::Test
