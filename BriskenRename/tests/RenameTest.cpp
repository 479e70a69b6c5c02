#include "RenameFixture.h"

#include "BriskenRename/RenameStep.h"

#include "BriskenUtil/Util/Rename.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <future>

namespace Kelvor::Brisken::Test {
namespace {

using Where = Sorvent::RenameSettings::Where;

QStringList Names(std::vector<RenameItem> const& items)
{
    QStringList names;
    for (auto const& item : items)
        names << QFileInfo(item.path.toQString()).fileName();
    return names;
}

QStringList FilesIn(QString const& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Three photos renamed by a text rule, one of the new names taken by a file that is no photo: the
// colliding one gets "(1)", the catalogue follows, and one undo and one redo move all three.
TEST_F(RenameTest, TextRuleWithCollisionUndoAndRedo)
{
    auto const photos = AddPhotos({"a.jpg", "b.jpg", "c.jpg"});
    WriteFile(Photo("Trip_b.jpg"), "someone else's file");

    RunRename(photos, TextRule("Trip_", Where::Before));

    ASSERT_TRUE(callback->done);
    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(3), std::size_t(3)));
    EXPECT_EQ(Names(callback->processed), (QStringList{"Trip_c.jpg", "Trip_b(1).jpg", "Trip_a.jpg"}));
    EXPECT_EQ(FilesIn(PhotoFolder()), (QStringList{"Trip_a.jpg", "Trip_b(1).jpg", "Trip_b.jpg", "Trip_c.jpg"}));
    EXPECT_EQ(ReadFile(Photo("Trip_b.jpg")), QByteArray("someone else's file"));
    EXPECT_EQ(ReadFile(Photo("Trip_b(1).jpg")), QByteArray("b.jpg"));
    EXPECT_EQ(RowOf(photos[1].id).path, Photo("Trip_b(1).jpg"));
    EXPECT_EQ(RowOf(photos[1].id).name, "Trip_b(1)");

    ASSERT_TRUE(undo->IsUndoEnabled());
    undo->UnDo();
    EXPECT_EQ(FilesIn(PhotoFolder()), (QStringList{"Trip_b.jpg", "a.jpg", "b.jpg", "c.jpg"}));
    for (std::size_t i = 0; i < photos.size(); ++i) {
        EXPECT_EQ(RowOf(photos[i].id).path, photos[i].path.toQString());
        EXPECT_EQ(ReadFile(photos[i].path.toQString()), QFileInfo(photos[i].path.toQString()).fileName().toUtf8());
    }
    EXPECT_FALSE(undo->IsUndoEnabled());

    undo->ReDo();
    EXPECT_EQ(FilesIn(PhotoFolder()), (QStringList{"Trip_a.jpg", "Trip_b(1).jpg", "Trip_b.jpg", "Trip_c.jpg"}));
    EXPECT_EQ(RowOf(photos[0].id).path, Photo("Trip_a.jpg"));
    EXPECT_EQ(RowOf(photos[1].id).path, Photo("Trip_b(1).jpg"));
    EXPECT_EQ(RowOf(photos[2].id).path, Photo("Trip_c.jpg"));
    EXPECT_EQ(ReadFile(Photo("Trip_b.jpg")), QByteArray("someone else's file"));
}

TEST_F(RenameTest, FixedRuleSkipsEveryTakenCandidate)
{
    auto const photos = AddPhotos({"a.jpg"});
    WriteFile(Photo("Trip.jpg"), "x");
    WriteFile(Photo("Trip(1).jpg"), "y");

    RunRename(photos, TextRule("Trip", Where::Instead));

    EXPECT_EQ(Names(callback->processed), QStringList{"Trip(2).jpg"});
    EXPECT_EQ(ReadFile(Photo("Trip(2).jpg")), QByteArray("a.jpg"));
}

TEST_F(RenameTest, EmptyBatchDropsItsUndoItem)
{
    RunRename({}, TextRule("x", Where::Before));

    EXPECT_EQ(callback->events, (std::vector<std::string>{"start", "finish", "done"}));
    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(0), std::size_t(0)));
    EXPECT_FALSE(undo->IsUndoEnabled());
}

struct OrderCase {
    char const* name;
    bool numbering;
    QStringList input;
    QStringList processed; // by old stem
};

class RenameOrderTest : public RenameTest, public ::testing::WithParamInterface<OrderCase> {};

// A numbering rule takes the photos by the number in their names, the others after them; a fixed
// rule takes them from the last to the first.
TEST_P(RenameOrderTest, ProcessingOrder)
{
    QStringList files;
    for (auto const& stem : GetParam().input)
        files << stem + ".jpg";
    auto const photos = AddPhotos(files);
    auto const rule = GetParam().numbering ? NumberRule("1", Where::After) : TextRule("_x", Where::After);

    RunRename(photos, rule);

    QStringList processed;
    for (auto const& item : callback->processed) {
        auto const photo = std::find_if(photos.begin(), photos.end(),
                                        [&](DataModel const& p) { return p.id.toStdString() == item.id; });
        processed << QFileInfo(photo->path.toQString()).completeBaseName();
    }
    EXPECT_EQ(processed, GetParam().processed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RenameOrderTest,
    ::testing::Values(OrderCase{"NumbersFirst", true, {"10", "2", "IMG", "1"}, {"1", "2", "10", "IMG"}},
                      OrderCase{"WordsInInputOrder", true, {"A", "B"}, {"A", "B"}},
                      OrderCase{"EqualNumbersInInputOrder", true, {"007", "7x", "7"}, {"007", "7", "7x"}},
                      OrderCase{"FixedRuleFromTheLast", false, {"A", "B", "C"}, {"C", "B", "A"}}),
    [](auto const& info) { return std::string(info.param.name); });

struct RunNamesCase {
    char const* name;
    QStringList files;
    QString text;
    Where where;
    QStringList after;
};

class RenameRunNamesTest : public RenameTest, public ::testing::WithParamInterface<RunNamesCase> {};

// The names of a run are picked before any of its files moves, each as if the earlier moves were
// done: a name taken earlier in the run counts as taken, a name given up earlier in the run as free.
TEST_P(RenameRunNamesTest, NamesAreThoseOfOneMoveAfterAnother)
{
    auto const photos = AddPhotos(GetParam().files);

    RunRename(photos, TextRule(GetParam().text, GetParam().where));

    EXPECT_EQ(FilesIn(PhotoFolder()), GetParam().after);
    for (auto const& photo : photos) {
        QString const path = RowOf(photo.id).path;
        EXPECT_EQ(ReadFile(path), QFileInfo(photo.path.toQString()).fileName().toUtf8()) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RenameRunNamesTest,
    ::testing::Values(
        RunNamesCase{"OneNameForAll",
                     {"a.jpg", "b.jpg", "c.jpg"},
                     "Trip",
                     Where::Instead,
                     {"Trip(1).jpg", "Trip(2).jpg", "Trip.jpg"}},
        RunNamesCase{"ANameGivenUpEarlierInTheRun", {"a.jpg", "xa.jpg"}, "x", Where::Before, {"xa.jpg", "xxa.jpg"}}),
    [](auto const& info) { return std::string(info.param.name); });

struct BadNameCase {
    char const* name;
    QString text;
    Where where;
    QString file;
};

class RenameBadNameTest : public RenameTest, public ::testing::WithParamInterface<BadNameCase> {};

// A rule result that leaves the folder or is no valid name renames nothing; the batch reports the
// item as not renamed and keeps no undo step.
TEST_P(RenameBadNameTest, NothingLeavesTheFolder)
{
    QDir().mkpath(Photo("sub"));
    auto const photos = AddPhotos({GetParam().file});

    RunRename(photos, TextRule(GetParam().text, GetParam().where));

    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(1), std::size_t(0)));
    EXPECT_EQ(FilesIn(PhotoFolder()), QStringList{GetParam().file});
    EXPECT_TRUE(FilesIn(Photo("sub")).isEmpty());
    EXPECT_EQ(FilesIn(m_dir.File("")).size(), FilesIn(m_dir.File("")).filter(".db").size());
    EXPECT_EQ(RowOf(photos[0].id).path, photos[0].path.toQString());
    EXPECT_FALSE(undo->IsUndoEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rules, RenameBadNameTest,
                         ::testing::Values(BadNameCase{"ParentFolder", "../", Where::Before, "a.jpg"},
                                           BadNameCase{"SubFolder", "sub/", Where::Before, "a.jpg"},
                                           BadNameCase{"AbsolutePath", "/tmp/evil", Where::Instead, "a.jpg"},
                                           BadNameCase{"DotDot", "..", Where::Instead, "noext"},
                                           BadNameCase{"Dot", ".", Where::Instead, "noext"},
                                           BadNameCase{"Empty", "", Where::Instead, "noext"},
                                           BadNameCase{"ControlCharacter", "\n", Where::After, "a.jpg"},
                                           BadNameCase{"TooLong", QString(300, 'x'), Where::Before, "a.jpg"}),
                         [](auto const& info) { return std::string(info.param.name); });

// A collision search that finds no free name within its bound gives the item up.
TEST_F(RenameTest, CollisionSearchIsBounded)
{
    auto const photos = AddPhotos({"a.jpg"});
    WriteFile(Photo("x.jpg"), "");
    for (std::size_t n = 1; n <= Detail::MAX_COLLISION_CANDIDATES; ++n)
        WriteFile(Photo(QString("x(%1).jpg").arg(n)), "");

    RunRename(photos, TextRule("x", Where::Instead));

    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(1), std::size_t(0)));
    EXPECT_EQ(ReadFile(photos[0].path.toQString()), QByteArray("a.jpg"));
    EXPECT_FALSE(undo->IsUndoEnabled());
}

// A file that appears at the new name after the collision search is never replaced.
TEST_F(RenameTest, FileAppearingBeforeTheMoveIsKept)
{
    auto const photos = AddPhotos({"a.jpg"});
    Util::SetRenameAttemptHook([this](ioPath const&, ioPath const& to) {
        WriteFile(to.toQString(), "late file");
        return true;
    });

    RunRename(photos, TextRule("new", Where::Instead));
    Util::SetRenameAttemptHook({});

    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(1), std::size_t(0)));
    EXPECT_EQ(callback->failures, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(Photo("new.jpg")), QByteArray("late file"));
    EXPECT_EQ(ReadFile(photos[0].path.toQString()), QByteArray("a.jpg"));
    EXPECT_FALSE(undo->IsUndoEnabled());
}

// A numbering rule passes over taken numbers, the photo's own name included.
TEST_F(RenameTest, NumberingRuleSkipsTakenNumbers)
{
    auto const photos = AddPhotos({"002.jpg"});
    WriteFile(Photo("001.jpg"), "x");

    RunRename(photos, NumberRule("001", Where::Instead));

    EXPECT_EQ(Names(callback->processed), QStringList{"003.jpg"});
    EXPECT_EQ(ReadFile(Photo("003.jpg")), QByteArray("002.jpg"));
    EXPECT_EQ(RowOf(photos[0].id).path, Photo("003.jpg"));
}

// A photo whose file went away is reported as not renamed at once, and no undo step is kept.
TEST_F(RenameTest, MissingSourceIsReportedFailed)
{
    auto const photos = AddPhotos({"a.jpg", "b.jpg"});
    QFile::remove(photos[0].path.toQString());

    RunRename(photos, TextRule("x_", Where::Before));

    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(2), std::size_t(1)));
    EXPECT_EQ(callback->failures, (std::vector<bool>{false, true}));
    EXPECT_EQ(FilesIn(PhotoFolder()), QStringList{"x_b.jpg"});
    undo->UnDo();
    EXPECT_EQ(FilesIn(PhotoFolder()), QStringList{"b.jpg"});
}

// A host that fails on one item: its file goes back to its old name, so that the catalogue still
// names it; the item counts as not renamed and the others go on.
TEST_F(RenameTest, HostFailureEndsOnlyThatItem)
{
    auto const photos = AddPhotos({"a.jpg", "b.jpg"});
    callback->onProcess = [](std::size_t count) {
        if (count == 1)
            throw std::runtime_error("catalogue is read-only");
    };

    RunRename(photos, TextRule("x_", Where::Before));

    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(2), std::size_t(1)));
    EXPECT_EQ(FilesIn(PhotoFolder()), (QStringList{"b.jpg", "x_a.jpg"}));
    EXPECT_EQ(RowOf(photos[1].id).path, photos[1].path.toQString());
    undo->UnDo();
    EXPECT_EQ(FilesIn(PhotoFolder()), (QStringList{"a.jpg", "b.jpg"}));
}

// A rule that gives a photo its own name leaves it alone.
TEST_F(RenameTest, SameNameIsLeftAlone)
{
    auto const photos = AddPhotos({"a.jpg"});

    RunRename(photos, TextRule("", Where::After));

    EXPECT_TRUE(callback->processed.empty());
    EXPECT_EQ(*callback->done, std::make_pair(std::size_t(1), std::size_t(0)));
}

class RenameBatchTest : public RenameTest {
protected:
    static constexpr std::size_t COUNT = RENAME_DIRECT_LIMIT + 1;

    void SetUp() override
    {
        RenameTest::SetUp();
        QStringList names;
        for (std::size_t i = 0; i < COUNT; ++i)
            names << QString("p%1.jpg").arg(i, 4, 10, QChar('0'));
        photos = AddPhotos(names);
    }

    QString NewName(std::size_t i) const { return QString("%1.jpg").arg(i + 1, 3, 10, QChar('0')); }

    // Every catalogue row names a file that holds that photo's bytes.
    void ExpectRowsMatchFiles()
    {
        for (auto const& photo : photos) {
            QString const path = RowOf(photo.id).path;
            EXPECT_EQ(ReadFile(path), QFileInfo(photo.path.toQString()).fileName().toUtf8()) << path.toStdString();
        }
    }

    std::vector<DataModel> photos;
};

// Above the direct limit the batch runs on the worker thread: Rename returns at once with a
// progress bar shown, and the batch ends on the GUI thread.
TEST_F(RenameBatchTest, LargeBatchRunsOnTheWorker)
{
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    callback->onStart = [opened] { opened.wait(); };

    RunRename(photos, NumberRule("001", Where::Instead));

    EXPECT_FALSE(callback->done);
    EXPECT_TRUE(IsRenameRunning());
    EXPECT_NE(parent.findChild<QWidget*>("renameProgressBar"), nullptr);
    gate.set_value();
    callback->WaitForDone();
    EXPECT_FALSE(IsRenameRunning());

    EXPECT_EQ(*callback->done, std::make_pair(COUNT, COUNT));
    EXPECT_NE(callback->workerThread, QThread::currentThread());
    EXPECT_EQ(callback->doneThread, QThread::currentThread());
    for (std::size_t i = 0; i < COUNT; ++i)
        EXPECT_EQ(RowOf(photos[i].id).path, Photo(NewName(i)));
    ExpectRowsMatchFiles();

    undo->UnDo();
    EXPECT_EQ(FilesIn(PhotoFolder()).size(), COUNT);
    for (auto const& photo : photos)
        EXPECT_EQ(RowOf(photo.id).path, photo.path.toQString());
    ExpectRowsMatchFiles();
}

// The user stops half-way: the item in progress completes, nothing after it is touched, every row
// names its file, and the undo of the batch restores exactly the renamed photos.
TEST_F(RenameBatchTest, StopHalfWayKeepsFilesAndRowsConsistent)
{
    std::size_t const half = COUNT / 2;
    std::promise<void> reached;
    std::promise<void> resume;
    std::shared_future<void> resumed = resume.get_future().share();
    callback->onProcess = [&reached, resumed, half](std::size_t count) {
        if (count != half)
            return;
        reached.set_value();
        resumed.wait();
    };

    RunRename(photos, NumberRule("001", Where::Instead));
    reached.get_future().wait();
    auto* stop = parent.findChild<QToolButton*>("btnStop");
    ASSERT_NE(stop, nullptr);
    stop->click();
    resume.set_value();
    callback->WaitForDone();

    EXPECT_EQ(*callback->done, std::make_pair(COUNT, half));
    EXPECT_EQ(callback->processed.size(), half);
    for (std::size_t i = 0; i < COUNT; ++i)
        EXPECT_EQ(RowOf(photos[i].id).path, i < half ? Photo(NewName(i)) : photos[i].path.toQString());
    ExpectRowsMatchFiles();

    undo->UnDo();
    for (auto const& photo : photos)
        EXPECT_EQ(RowOf(photo.id).path, photo.path.toQString());
    ExpectRowsMatchFiles();
    EXPECT_EQ(FilesIn(PhotoFolder()).size(), COUNT);
}

} // namespace
} // namespace Kelvor::Brisken::Test
