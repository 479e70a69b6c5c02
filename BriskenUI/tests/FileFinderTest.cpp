/*
 * Checks the search for a lost photo in a small folder tree. Find walks the tree, grades each
 * candidate by how well it matches the lost path and size, reports it to the handler and returns
 * the list sorted by grade. Check looks only in folders remembered from earlier finds. A progress
 * controller sees the moments of a search and can stop it, and the last tests cover which folders
 * the walk may enter.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FileFinder.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

class RecordingHandler : public IFileFinderHandler {
public:
    // The parameter hides the member of the same name, so this-> is needed to reach the list.
    void HandleFound(Found const& found) override { this->found.push_back(found); }
    void HandleFinished(std::vector<Found> const& found) override { finished.push_back(found); }
    std::vector<Found> found;
    std::vector<std::vector<Found>> finished;
};

// Records the moments of a search and asks to stop at the given stop test (0: never).
class CountingController final : public RefCounted<Core::IProgressController> {
public:
    explicit CountingController(int stopAt = 0) : m_stopAt(stopAt) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    // With 0 the first operand ends the expression and nothing is counted. With 1 the first test
    // already asks to stop, and so does each later one, because the count only grows.
    bool CheckForStop() const override { return m_stopAt && ++m_tests >= m_stopAt; }
    void Notify(int event) override { events.push_back(event); }
    std::vector<int> events;

private:
    int const m_stopAt;
    mutable int m_tests = 0;
};

class FileFinderTest : public ::testing::Test {
protected:
    // Builds one file for each way of matching or being left out. The size of 2000 bytes is what
    // marks a file as equal in size to the lost one.
    FileFinderTest()
    {
        finder.RegisterEventHandler(&handler);
        bytes = QByteArray(2000, 'p');
        Make("Trip/old/beach.jpg", bytes);
        Make("Other/Trip/beach.jpg", bytes);
        Make("X/renamed.jpg", bytes);
        Make("Y/beach.jpg", "shorter");
        // Same size and base name but another extension: this file must not turn up in the
        // results.
        Make("Z/beach.png", bytes);
        Make(".hidden/beach.jpg", bytes);
        TestSupport::WriteAll(outside.File("beach.jpg"), bytes);
        // The link leads to a folder with a file of the right name and size, so a walk that
        // followed links would report one candidate too many.
        EXPECT_TRUE(QFile::link(outside.Path(), dir.File("Trip/link")));
        // This path is never created. Its name differs from beach.jpg in case only, so the name
        // matches in the tests rely on ignoring case.
        lost = {FromQString(dir.File("Trip/Beach.JPG")), static_cast<std::uint64_t>(bytes.size())};
    }

    void Make(QString const& relative, QByteArray const& content)
    {
        QDir(dir.Path()).mkpath(QFileInfo(relative).path());
        TestSupport::WriteAll(dir.File(relative), content);
    }

    // Keys are relative to the start folder, because the temporary folder's own name changes from
    // run to run.
    std::map<QString, unsigned> Matches(std::vector<IFileFinderHandler::Found> const& found) const
    {
        std::map<QString, unsigned> matches;
        for (auto const& f : found)
            matches[QDir(dir.Path()).relativeFilePath(f.path.toQString())] = f.match;
        return matches;
    }

    TestSupport::TempDir dir;
    TestSupport::TempDir outside;
    QByteArray bytes;
    FileFinder finder;
    RecordingHandler handler;
    FileFinder::Lost lost;
};

TEST_F(FileFinderTest, CandidatesAreGradedAndSortedBestFirst)
{
    SP<CountingController> progress(new CountingController);
    finder.SetProgressController(progress);
    auto const found = finder.Find(lost);
    // Read as bits, the grades fit 8 for equal size, 2 for equal name and 1 for a folder of the
    // same name, with 4 common to all four. So 15 has everything, 14 lacks the folder, 12 also
    // lacks the name, and 6 has the name but not the size.
    EXPECT_EQ(Matches(found), (std::map<QString, unsigned>{{"Other/Trip/beach.jpg", 15},
                                                           {"Trip/old/beach.jpg", 14},
                                                           {"X/renamed.jpg", 12},
                                                           {"Y/beach.jpg", 6}}));
    // The map above sorts by path and so hides the order of the results, which is checked here on
    // its own.
    std::vector<unsigned> order;
    for (auto const& f : found)
        order.push_back(f.match);
    EXPECT_EQ(order, (std::vector<unsigned>{15, 14, 12, 6}));
    EXPECT_EQ(handler.found.size(), 4u);
    ASSERT_EQ(handler.finished.size(), 1u);
    EXPECT_EQ(Matches(handler.finished[0]), Matches(found));
    EXPECT_EQ(progress->events, (std::vector<int>{1, 2}));
}

TEST_F(FileFinderTest, EqualMatchesComeClosestInPathLengthFirst)
{
    // Path lengths differ from the lost path's by 1 (X/renamed.jpg), 3 and 15.
    Make("W/other.jpg", bytes);
    Make("Longer-folder-name/other2.jpg", bytes);
    auto const found = finder.Find(lost);
    std::vector<QString> twelve;
    // Keeps the order in which Find returned them. The lost path Trip/Beach.JPG has 14 characters
    // below the start folder, the three files 13, 11 and 29.
    for (auto const& f : found)
        if (f.match == 12)
            twelve.push_back(QFileInfo(f.path.toQString()).fileName());
    EXPECT_EQ(twelve, (std::vector<QString>{"renamed.jpg", "other.jpg", "other2.jpg"}));
}

TEST_F(FileFinderTest, AStopWhileFoldersAreListedScansNothing)
{
    SP<CountingController> progress(new CountingController(1));
    finder.SetProgressController(progress);
    EXPECT_TRUE(finder.Find(lost).empty());
    EXPECT_TRUE(handler.found.empty());
    // A stopped search does not report an empty result as finished, and its last event is 3 where
    // a completed search ends with 2.
    EXPECT_TRUE(handler.finished.empty());
    EXPECT_EQ(progress->events, (std::vector<int>{1, 3}));
}

TEST_F(FileFinderTest, CheckTakesOnlyAnExactNameAndSizeMatchInARememberedFolder)
{
    // With no folder remembered there is nowhere to look: the grade is 0 although Find would have
    // found candidates, and the handler hears nothing.
    EXPECT_EQ(finder.Check(lost).match, 0u);
    EXPECT_TRUE(handler.found.empty());

    finder.AddLostFound(FromQString(dir.File("Trip")), FromQString(dir.File("Other/Trip")));
    EXPECT_EQ(finder.Check(lost).match, 0u) << "a folder of the same name gives 15, which does not qualify";

    // A second pair for the same lost folder is taken into account: old is not called Trip, so its
    // beach.jpg gets 14.
    finder.AddLostFound(FromQString(dir.File("Trip")), FromQString(dir.File("Trip/old")));
    auto const found = finder.Check(lost);
    EXPECT_EQ(found.match, 14u);
    EXPECT_EQ(found.path, FromQString(dir.File("Trip/old/beach.jpg")));
}

TEST_F(FileFinderTest, TheWalkDoesNotEnterAnotherFileSystem)
{
    // "Other" stands for a mount of another device below the start folder.
    auto const otherMount = dir.File("Other");
    FolderWalk::Options options;
    // Gives everything under Other the device number 2 and the rest 1, so no real mount is needed.
    // The lambda refers to otherMount, which must therefore outlive both finders.
    options.deviceOf = [&](ioPath const& path) -> unsigned long long {
        return path.toQString().startsWith(otherMount) ? 2 : 1;
    };
    FileFinder confined(options);
    EXPECT_EQ(Matches(confined.Find(lost)).count("Other/Trip/beach.jpg"), 0u);

    options.allowOtherMounts = true;
    FileFinder free(options);
    EXPECT_EQ(Matches(free.Find(lost)).count("Other/Trip/beach.jpg"), 1u);
}

// Replaces itself with none at its first stop test, as the dialog does when it closes mid-search.
class SelfReplacingController final : public RefCounted<Core::IProgressController> {
public:
    // Holds references only, so the finder and the test's two variables must outlive this object.
    SelfReplacingController(FileFinder& finder, std::vector<int>& events, bool& destroyed)
        : m_finder(finder), m_events(events), m_destroyed(destroyed)
    {}
    ~SelfReplacingController() override { m_destroyed = true; }
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    bool CheckForStop() const override
    {
        // The flag is set before the call, so the replacement happens once. The call drops the
        // finder's own reference while this method is still running, so the search has to hold
        // another one or the object would be destroyed under it.
        if (!std::exchange(m_replaced, true))
            m_finder.SetProgressController(nullptr);
        // The search is not asked to stop; it must run to its end with the controller it began
        // with.
        return false;
    }
    void Notify(int event) override { m_events.push_back(event); }

private:
    FileFinder& m_finder;
    std::vector<int>& m_events;
    bool& m_destroyed;
    mutable bool m_replaced = false;
};

TEST_F(FileFinderTest, ARunningSearchKeepsItsControllerWhenItIsReplaced)
{
    std::vector<int> events;
    bool destroyed = false;
    // The test keeps no reference of its own, otherwise the destructor could not have run by the
    // time destroyed is checked.
    finder.SetProgressController(SP<Core::IProgressController>(new SelfReplacingController(finder, events, destroyed)));
    EXPECT_EQ(finder.Find(lost).size(), 4u);
    // The second event comes after the replacement, which shows that the search still notifies the
    // old controller.
    EXPECT_EQ(events, (std::vector<int>{1, 2}));
    EXPECT_TRUE(destroyed);
}

// Mount points of this machine below the temporary folder, from /proc/self/mountinfo.
std::vector<ioPath> MountsBelowTemp()
{
    QFile file("/proc/self/mountinfo");
    std::vector<ioPath> mounts;
    // Without this file the list stays empty and the test that uses it is skipped.
    if (!file.open(QIODevice::ReadOnly))
        return mounts;
    // The mount table holds resolved paths, so a temporary folder reached through a link would
    // otherwise not match.
    auto const temp = QDir(QDir::tempPath()).canonicalPath();
    for (auto const& line : QString::fromUtf8(file.readAll()).split('\n')) {
        auto const fields = line.split(' ');
        // The size test drops the empty piece after the last line break. The added slash keeps a
        // sibling such as /tmp2 from counting as below /tmp, and isDir leaves out mounts on single
        // files.
        if (fields.size() > 4 && fields[4].startsWith(temp + '/') && QFileInfo(fields[4]).isDir())
            mounts.push_back(FromQString(fields[4]));
    }
    return mounts;
}

TEST(FolderWalkTest, AMountBelowTheTemporaryFolderIsNotEntered)
{
    auto const mounts = MountsBelowTemp();
    if (mounts.empty())
        GTEST_SKIP() << "no mount below the temporary folder on this machine";
    for (auto const& mount : mounts) {
        auto const parentDevice = FolderWalk::DeviceOf(mount.parent_path());
        // A bind mount can share its parent's device. Comparing devices cannot tell it from a
        // plain folder, so it proves nothing here.
        if (FolderWalk::DeviceOf(mount) == parentDevice)
            continue;
        EXPECT_FALSE(FolderWalk::Enters(mount, parentDevice, {})) << mount.utf8string();
        EXPECT_TRUE(FolderWalk::Enters(mount, parentDevice, {true, {}})) << mount.utf8string();
    }
}

TEST(FolderWalkTest, KernelFileSystemsAreNeverEnteredEvenWithOtherMountsAllowed)
{
    FolderWalk::Options const options{true, {}};
    // Each root is compared with its own device, so a refusal cannot come from a change of device.
    for (auto const* root : {"/proc", "/sys/kernel", "/dev", "/run"})
        EXPECT_FALSE(FolderWalk::Enters(ioPath(root), FolderWalk::DeviceOf(ioPath(root)), options)) << root;
    // Starts as true so that the final check passes only if Below itself writes false.
    bool stopped = true;
    EXPECT_TRUE(FolderWalk::Below(
                    ioPath("/proc"), options, [] { return false; }, stopped)
                    .empty());
    EXPECT_FALSE(stopped);
}

} // namespace
} // namespace Kelvor::Brisken::Test
