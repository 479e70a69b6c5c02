/*
 * Runs UndoFileHolder against real files in a temporary folder: an original photo.jpg and an
 * edited result.jpg. Process either puts the result in the original's place, handing the original
 * to the undo object first, or, when saving as new, points the item at the result. Until the
 * result is processed or cleared, the holder owns that file and deletes it on destruction. A
 * rename hook lets one test make the replacement fail halfway.
 */
#include "BriskenUtil/Util/UndoFileHolder.h"
#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/Rename.h"

#include "BriskenInt/UndoItem.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

// Keeps the edited item's file in a hidden folder beside it, as the batch undo does.
class FakeUndo final : public RefCounted<IUndo> {
public:
    explicit FakeUndo(IFileAccessLocker& locker) : m_locker(locker) {}

    void AddImageProcess(DataModel const& item, ioPath const& path) override
    {
        auto const folder = item.path.parent_path() / ioPath(".undo");
        QDir().mkpath(folder.toQString());
        // Remembered so that WithdrawImageProcess can move the same file back and the tests can
        // read the original's content.
        kept = folder / item.path.filename();
        // The original is moved rather than copied, which frees its path for the edited result.
        Util::Rename(m_locker, item.path, kept);
        newPaths.push_back(path);
    }

    // Reverses AddImageProcess: the file returns to its path and the recorded new path is dropped,
    // so a failed edit leaves no undo entry.
    void WithdrawImageProcess(DataModel const& item) override
    {
        Util::Rename(m_locker, kept, item.path);
        newPaths.pop_back();
    }

    void ItemStart(Action, Target, bool) override {}
    void ItemStop(bool) override {}
    void AddDataRename(DataModel const&, QString const&) override {}
    void AddDelete(DataModel const&, DeletedStatus, DeletedStatus) override {}
    void AddFileRename(DataModel const&, ioPath const&) override {}
    void Cleanup(std::vector<QString> const&) override {}
    void Reset(bool) override {}
    bool IsUndoEnabled() const override { return false; }
    bool IsRedoEnabled() const override { return false; }
    void UnDo() override {}
    void ReDo() override {}
    UndoItem GetUndoItem() const override { return UndoItem(); }
    UndoItem GetRedoItem() const override { return UndoItem(); }
    void RegisterEventHandler(IUndoEventHandler*) override {}
    void UnregisterEventHandler(IUndoEventHandler*) override {}

    ioPath kept;
    std::vector<ioPath> newPaths;

private:
    IFileAccessLocker& m_locker;
};

class UndoFileHolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::WriteAll(dir.File("photo.jpg"), "original");
        TestSupport::WriteAll(dir.File("result.jpg"), "edited result");
        item.path = ioPath(dir.FileUtf8("photo.jpg"));
        // Matches the 8 bytes of "original", so the later value of 13, the length of "edited
        // result", can only come from a refresh.
        item.file_size = 8;
    }
    // The hook is set through a free function and would outlast the test, making renames in later
    // tests fail.
    void TearDown() override { Util::SetRenameAttemptHook({}); }

    TestSupport::TempDir dir;
    SP<IFileAccessLocker> locker = FileAccessLocker::Create();
    DataModel item;
    ioPath result{dir.FileUtf8("result.jpg")};
};

} // namespace

TEST_F(UndoFileHolderTest, ProcessReplacesTheFileKeepsTheOriginalForUndoAndRefreshesTheSize)
{
    FakeUndo undo(*locker);
    // The object lives on the stack, so the test keeps a reference of its own and the holder's
    // release is not the last one.
    undo.AddRef();
    UndoFileHolder holder(&undo, *locker, item, result, false);

    holder.Process();

    EXPECT_EQ(TestSupport::ReadAll(dir.File("photo.jpg")), "edited result");
    EXPECT_EQ(TestSupport::ReadAll(undo.kept.toQString()), "original");
    EXPECT_EQ(holder.GetData().file_size, 13u);
    EXPECT_TRUE(holder.IsEmpty());
    // The result was moved into place, not copied, so nothing remains at its old path.
    EXPECT_FALSE(QFile::exists(dir.File("result.jpg")));
}

TEST_F(UndoFileHolderTest, SaveAsNewPointsTheItemAtTheResult)
{
    // With the last argument true there is no original to set aside, so no undo object is needed.
    UndoFileHolder holder(nullptr, *locker, item, result, true);

    holder.Process();

    EXPECT_EQ(holder.GetData().path, result);
    EXPECT_EQ(TestSupport::ReadAll(dir.File("photo.jpg")), "original");
}

TEST_F(UndoFileHolderTest, FailedReplacementPutsTheOriginalBackAndTheResultIsDroppedLater)
{
    FakeUndo undo(*locker);
    undo.AddRef();
    {
        UndoFileHolder holder(&undo, *locker, item, result, false);
        // Returning false makes a rename attempt fail. Only renames from the result are refused,
        // so moving the original aside and bringing it back both still work.
        Util::SetRenameAttemptHook([&](ioPath const& from, ioPath const&) { return from != result; });

        EXPECT_THROW(holder.Process(), Util::ExceptionRename);

        EXPECT_EQ(TestSupport::ReadAll(dir.File("photo.jpg")), "original");
        // After the exception the holder still owns the result, which therefore exists until the
        // scope ends and the destructor deletes it.
        EXPECT_FALSE(holder.IsEmpty());
        EXPECT_TRUE(QFile::exists(dir.File("result.jpg")));
    }
    EXPECT_FALSE(QFile::exists(dir.File("result.jpg")));
    // Only photo.jpg may remain. Hidden files are counted too, but directories are not, so the
    // .undo folder does not affect the number.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no stray copies left
}

TEST_F(UndoFileHolderTest, DroppedHolderDeletesTheResultClearedOneKeepsIt)
{
    {
        UndoFileHolder holder(nullptr, *locker, item, result, false);
    }
    EXPECT_FALSE(QFile::exists(dir.File("result.jpg")));

    // The first holder deleted the file when it was destroyed, so the second case needs a new one.
    TestSupport::WriteAll(dir.File("result.jpg"), "edited result");
    {
        UndoFileHolder holder(nullptr, *locker, item, result, false);
        // Clear gives up ownership without touching the file, so the destructor has nothing left
        // to delete.
        holder.Clear();
        EXPECT_TRUE(holder.IsEmpty());
    }
    EXPECT_TRUE(QFile::exists(dir.File("result.jpg")));
}

TEST_F(UndoFileHolderTest, MovedFromHolderTouchesNoFile)
{
    std::vector<UndoFileHolder> holders;
    holders.emplace_back(nullptr, *locker, item, result, false);
    UndoFileHolder moved(std::move(holders.front()));
    // Destroys the moved-from holder while `moved` is still alive; if it still owned the result,
    // the file would vanish here.
    holders.clear();

    EXPECT_TRUE(QFile::exists(dir.File("result.jpg")));
    // Ownership went along with the move, so the new holder can still finish the replacement, here
    // with no undo object.
    moved.Process();
    EXPECT_EQ(TestSupport::ReadAll(dir.File("photo.jpg")), "edited result");
}
