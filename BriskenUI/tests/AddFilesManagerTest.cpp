/*
 * Tests the import of photo files through AddFilesManager, from the paths to the rows in a
 * catalogue. AddFiles reads the files on worker threads and reports once through a callback, which
 * the Into helpers copy into a Batch or a Written. The tests therefore run the event loop with
 * qWaitFor until the call count is 1 before they look at the result. Plain imports only hand over
 * the items; the written ones also run a writer function before the completion. The catalogue is
 * shared by the tests of a suite, while the photo folder belongs to one test.
 */
#include "GeoCatalogue.h"

#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "BriskenInt/SystemID.h"

#include "TestSupport/LogCapture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

namespace Kelvor::Brisken::Test {
namespace {

// What a plain completion delivered. The count of calls shows whether it came at all and whether
// it came more than once.
struct Batch {
    int calls = 0;
    QString parentId;
    DataModels items;
    AddFilesManager::AttributeMap attributes;
};

// The callback holds a reference, so the batch must still exist when the completion comes.
AddFilesManager::Callback Into(Batch& batch)
{
    return [&batch](QString const& parentId, DataModels const& items, AddFilesManager::AttributeMap const& attributes) {
        ++batch.calls;
        batch.parentId = parentId;
        batch.items = items;
        batch.attributes = attributes;
    };
}

// googletest runs the suite set-up and tear-down for each suite derived from this fixture as well,
// so each suite gets a catalogue of its own. Within a suite, rows stored by one test are still
// there in the next.
class AddFilesManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_catalogue = new GeoCatalogue; }
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        s_catalogue = nullptr;
    }

    GeoCatalogue& Catalogue() { return *s_catalogue; }

    static inline GeoCatalogue* s_catalogue = nullptr;
    PhotoFolder photos;
};

TEST_F(AddFilesManagerTest, ImportedRowsCarryDateCameraAndPlaceAndACorruptFileCountsAsFailed)
{
    // Has to exist before the import starts, since the warning about failed files is logged during
    // it.
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto exif = ParisGps();
    // Each entry is a group, a tag and a value; the file gets them on top of the position in
    // Paris.
    exif.emplace_back("Photo", "DateTimeOriginal", "2021:07:14 09:30:05");
    exif.emplace_back("Image", "Model", "Kelvor K1");
    auto const paris = photos.Photo("paris.jpg", exif);
    auto const plain = photos.Photo("plain.jpg", {});
    auto const corrupt = photos.Corrupt("corrupt.jpg");

    AddFilesManager manager(Catalogue().geoManager);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, {paris, plain, corrupt}, nullptr, Into(batch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 10000));
    // The corrupt file does not end the import: two of the three files arrive and the third is
    // only counted.
    ASSERT_EQ(batch.items.size(), 2u);
    EXPECT_EQ(manager.LastFailedCount(), 1u);
    EXPECT_EQ(batch.parentId, SystemID::AllPhotos);

    // This kind of import stores nothing, so the test adds the rows itself and reads them back,
    // which also checks what the catalogue keeps.
    Catalogue().source->AddDataToParent(batch.parentId, batch.items, batch.attributes);
    std::map<QString, DataModel> rows;
    // Rows are looked up by name, which is the file name without its extension.
    for (auto const& row : Catalogue().source->GetChildrenWithGeo(SystemID::AllPhotos, false))
        rows[row.name] = row;
    ASSERT_EQ(rows.count("paris"), 1u);

    auto const& parisRow = rows["paris"];
    // The EXIF text "2021:07:14 09:30:05" has to come back as 14 July 2021, 9:30:05.
    EXPECT_EQ(parisRow.date_time, QDateTime(QDate(2021, 7, 14), QTime(9, 30, 5)));
    EXPECT_NE(parisRow.geo.geo_id, 0u);
    EXPECT_FALSE(parisRow.geo.place.isEmpty());
    EXPECT_FALSE(parisRow.geo.country.isEmpty());
    EXPECT_EQ(parisRow.file_size, static_cast<unsigned long long>(QFileInfo(paris).size()));
    // Attribute 4 returns the camera model that was written to the file.
    EXPECT_EQ(Catalogue().source->GetDataAttribute(parisRow.id, 4), "Kelvor K1");

    auto const& plainRow = rows["plain"];
    EXPECT_EQ(plainRow.geo.geo_id, 0u);
    EXPECT_TRUE(plainRow.date_time.isValid()) << "the file's own time stands in for a missing capture date";
    // A photo without such metadata has no entry in the attribute map, not even an empty one.
    EXPECT_EQ(batch.attributes.count(plainRow.id), 0u);
    EXPECT_TRUE(log.Contains("1 of 3 files could not be read"));
}

// The files of one import are read by several threads at once: every file still comes once, with its
// own date, and the batch is in the order of the stack (the last path first), however the reads end.
TEST_F(AddFilesManagerTest, ManyFilesReadAtOnceComeOnceEachInTheOrderOfTheStack)
{
    QList<QString> paths;
    // Each file can be recognised by its content. The day is 1 + i % 28, which is valid in any
    // month, and every third file has a position: number 30 gets 3 July and the place.
    for (int i = 0; i < 48; ++i) {
        auto exif = i % 3 == 0 ? ParisGps() : std::vector<std::tuple<std::string, std::string, std::string>>{};
        exif.emplace_back("Photo", "DateTimeOriginal",
                          QString("2021:07:%1 09:30:05").arg(1 + i % 28, 2, 10, QChar('0')).toStdString());
        paths.append(photos.Photo(QString("photo_%1.jpg").arg(i, 2, 10, QChar('0')), exif));
    }
    // As the last path it is the first one on the stack, yet it must leave no gap in the batch.
    paths.append(photos.Corrupt("corrupt.jpg"));

    // The order in which threads finish differs from run to run, so one correct round could be
    // luck.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        AddFilesManager manager(Catalogue().geoManager);
        Batch batch;
        manager.AddFiles(SystemID::AllPhotos, paths, nullptr, Into(batch));
        ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 20000));
        EXPECT_EQ(manager.LastFailedCount(), 1u);
        ASSERT_EQ(batch.items.size(), 48u);
        for (int i = 0; i < 48; ++i) {
            // The batch runs backwards through the paths: photo_00 is at index 47 and photo_47 at
            // index 0.
            auto const& item = batch.items[static_cast<std::size_t>(47 - i)];
            EXPECT_EQ(item.name, QString("photo_%1").arg(i, 2, 10, QChar('0')));
            EXPECT_EQ(item.date_time.date(), QDate(2021, 7, 1 + i % 28)) << item.name.toStdString();
            // A position must stay with its own file; a mix-up between threads would show here.
            EXPECT_EQ(item.geo.geo_id != 0, i % 3 == 0) << item.name.toStdString();
        }
    }
}

struct BrokenFile {
    char const* name;
    QByteArray bytes;
};

// googletest finds this function through the argument's type and prints the name in place of the
// raw bytes.
void PrintTo(BrokenFile const& file, std::ostream* out)
{
    *out << file.name;
}

class BrokenFileImportTest : public AddFilesManagerTest, public ::testing::WithParamInterface<BrokenFile> {};

// Bytes that start like a picture but hold none pass every check that looks at the name or the
// first bytes; only a decoder can tell.
TEST_P(BrokenFileImportTest, IsNoPhotoAndTheOthersAreImported)
{
    auto const good = photos.Photo("good.jpg", {});
    // Makes a proper photo first to get a path in the folder; its content is then replaced by the
    // bytes of the case.
    auto const broken = photos.Photo(GetParam().name, {});
    TestSupport::WriteAll(broken, GetParam().bytes);
    QImage drawing(40, 30, QImage::Format_RGB888);
    drawing.fill(Qt::yellow);
    // A real PNG goes along to show that the format itself is accepted, so a broken PNG is refused
    // for its content.
    auto const png = QFileInfo(good).dir().filePath("drawing.png");
    ASSERT_TRUE(drawing.save(png, "PNG"));

    AddFilesManager manager(Catalogue().geoManager);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, {good, broken, png}, nullptr, Into(batch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 10000));
    std::set<QString> names;
    for (auto const& item : batch.items)
        names.insert(item.name);
    // Only the broken file is left out, although it stands between two good ones in the list.
    EXPECT_EQ(names, (std::set<QString>{"good", "drawing"}));
    EXPECT_EQ(manager.LastFailedPaths(), QList<QString>{broken});
}

// Two cases begin with the first bytes of a real JPEG or PNG, one has no bytes at all and one is
// plain text. A hex escape takes in all hex digits that follow it, so the space after the last
// \xFF also ends that escape.
INSTANTIATE_TEST_SUITE_P(
    Contents, BrokenFileImportTest,
    ::testing::Values(BrokenFile{"jpeg_start.jpg", QByteArray("\xFF\xD8\xFF this is not a picture")},
                      BrokenFile{"png_signature.png", QByteArray("\x89PNG\r\n\x1A\n and nothing more")},
                      BrokenFile{"empty.jpg", QByteArray()},
                      BrokenFile{"text.jpg", QByteArray("plain words under a photo's name")}));

// A file that went before the worker reached it fails the read test and is told as unreadable; one
// that opens but holds no picture is refused for what it is.
TEST_F(AddFilesManagerTest, EachFailureSaysWhetherTheFileCouldBeRead)
{
    auto const gone = photos.Photo("gone.jpg", {});
    auto const broken = photos.Corrupt("broken.jpg");
    // The file is removed before the import starts, so its path is in the list but cannot be
    // opened.
    ASSERT_TRUE(QFile::remove(gone));

    AddFilesManager manager(Catalogue().geoManager);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, {gone, broken}, nullptr, Into(batch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 10000));

    std::map<QString, Util::UnreadableFile> failures;
    // Keyed by file name, so the checks do not depend on the order of the failures.
    for (auto const& failure : manager.LastFailures())
        failures[QFileInfo(failure.path).fileName()] = failure;
    ASSERT_EQ(failures.size(), 2u);
    // The two kinds keep apart a file that could not be opened and one that was read but holds no
    // picture.
    EXPECT_EQ(failures["gone.jpg"].kind, Util::NotAddedKind::Unreadable);
    EXPECT_EQ(failures["gone.jpg"].reason, "the file does not exist");
    EXPECT_EQ(failures["broken.jpg"].kind, Util::NotAddedKind::Refused);
}

// A PNG header alone, claiming `side` x `side` RGB pixels.
QByteArray PngHeader(std::uint32_t side)
{
    // A real 2 x 2 picture supplies the signature and the layout of the header; only its width and
    // height are overwritten below.
    QImage small(2, 2, QImage::Format_RGB888);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // In a PNG the width starts at byte 16 and the height at byte 20, each as four bytes with the
    // highest first. For 40000, which is 0x9C40, the loop writes 00 00 9C 40.
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((side >> (8 * (3 - i))) & 0xFF);
    return bytes;
}

struct RefusedFile {
    char const* name;
    // A plain function pointer, which a lambda without captures converts to. The bytes are made
    // when the test runs and not while the cases are being registered.
    QByteArray (*bytes)();
    // Part of the reason, in the program's words.
    char const* told;
};

// Keeps the printed parameter to the file name, without the function pointer.
void PrintTo(RefusedFile const& file, std::ostream* out)
{
    *out << file.name;
}

class RefusedFileReasonTest : public AddFilesManagerTest, public ::testing::WithParamInterface<RefusedFile> {};

// Each file not added has one reason in the program's words: what is wrong with it, never a decoder's
// text that repeats its path, and a photo too large to show is told so, with its size.
TEST_P(RefusedFileReasonTest, TheReasonIsTheProgramsOwnWords)
{
    auto const file = photos.Photo(GetParam().name, {});
    TestSupport::WriteAll(file, GetParam().bytes());

    AddFilesManager manager(Catalogue().geoManager);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, {file}, nullptr, Into(batch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 10000));

    // An assertion, because the next line reads the first failure, which must exist.
    ASSERT_EQ(manager.LastFailures().size(), 1);
    QString const reason = manager.LastFailures().front().reason;
    EXPECT_TRUE(reason.contains(GetParam().told)) << reason.toStdString();
    // The path is already part of the failure, so the reason must not name the file again.
    EXPECT_FALSE(reason.contains(QFileInfo(file).fileName())) << reason.toStdString();
    EXPECT_FALSE(reason.contains("Unknown error")) << reason.toStdString();
}

// The text file shows the wording for content that is no photo. The PNG claims 40000 pixels on
// each side, and the reason has to repeat that size.
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileReasonTest,
                         ::testing::Values(RefusedFile{"text.jpg",
                                                       [] { return QByteArray("plain words under a photo's name"); },
                                                       "it is not a photo that can be read"},
                                           RefusedFile{"huge.png", [] { return PngHeader(40000); },
                                                       "it is too large (40000 × 40000 pixels"}),
                         [](::testing::TestParamInfo<RefusedFile> const& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             // Test names may hold only letters, digits and underscores, so the
                             // dot is taken out: "huge.png" becomes "hugepng".
                             name.remove(QRegularExpression("[^A-Za-z0-9]"));
                             return name.toStdString();
                         });

// Starting a new import on the same manager replaces the one before it: the first callback is not
// called, not even with an empty batch.
TEST_F(AddFilesManagerTest, ASecondImportReplacingTheFirstGetsOnlyItsOwnBatch)
{
    QList<QString> first;
    for (int i = 0; i < 6; ++i)
        first << photos.Photo(QString("first%1.jpg").arg(i), {});
    auto const second = QList<QString>{photos.Photo("second0.jpg", {}), photos.Photo("second1.jpg", {})};

    AddFilesManager manager(Catalogue().geoManager);
    Batch firstBatch, secondBatch;
    manager.AddFiles(SystemID::AllPhotos, first, nullptr, Into(firstBatch));
    // Follows at once, without running the event loop in between, so no completion of the first
    // import can have been delivered yet. The other parent id helps to tell the two batches apart.
    manager.AddFiles(SystemID::Unordered, second, nullptr, Into(secondBatch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondBatch.calls == 1; }, 10000));
    // Runs the events still pending, so that a late completion of the first import would be
    // counted.
    QTest::qWait(0);
    EXPECT_EQ(firstBatch.calls, 0);
    std::set<QString> names;
    for (auto const& item : secondBatch.items)
        names.insert(item.name);
    EXPECT_EQ(names, (std::set<QString>{"second0", "second1"}));
    EXPECT_EQ(secondBatch.parentId, SystemID::Unordered);
}

// The callback comes before AddFiles returns, so no wait is needed here. A caller must be ready
// for that.
TEST_F(AddFilesManagerTest, AnEmptyListAnswersAtOnce)
{
    AddFilesManager manager(Catalogue().geoManager);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, {}, nullptr, Into(batch));
    EXPECT_EQ(batch.calls, 1);
    EXPECT_TRUE(batch.items.empty());
}

// Asks to stop once the first result has arrived.
class StopAfterFirst final : public RefCounted<Core::IProgressController> {
public:
    void SetProgress(double) override {}
    // Stays false, so the stop can reach the import only through CheckForStop.
    bool IsCancelled() const override { return false; }
    // Adds up the steps the import reports; from a total of 1 on, CheckForStop asks it to end.
    void IncProgress(double steps) override { arrived += steps; }
    bool CheckForStop() const override { return arrived >= 1; }
    double arrived = 0;
};

// A stopped import still calls back once, but with nothing in it: photos that were read before the
// stop are not delivered.
TEST_F(AddFilesManagerTest, AStopEndsTheImportWithEmptyLists)
{
    QList<QString> paths;
    for (int i = 0; i < 4; ++i)
        paths << photos.Photo(QString("stop%1.jpg").arg(i), {});
    AddFilesManager manager(Catalogue().geoManager);
    SP<StopAfterFirst> progress(new StopAfterFirst);
    Batch batch;
    manager.AddFiles(SystemID::AllPhotos, paths, progress, Into(batch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.calls == 1; }, 10000));
    EXPECT_TRUE(batch.items.empty());
    EXPECT_TRUE(batch.attributes.empty());
}

// What the completion of a written import delivered: the items, the ids the writer returned, the
// exception if it threw, and whether the call came on the GUI thread.
struct Written {
    int calls = 0;
    QString parentId;
    DataModels items;
    std::vector<QString> ids;
    std::exception_ptr failure;
    bool onGuiThread = false;
};

// Chosen over the other Into by the type of its argument. The attributes are not recorded, and the
// object must still exist when the completion comes.
AddFilesManager::WrittenCallback Into(Written& written)
{
    return [&written](QString const& parentId, DataModels const& items, AddFilesManager::AttributeMap const&,
                      std::vector<QString> const& ids, std::exception_ptr const& failure) {
        ++written.calls;
        written.parentId = parentId;
        written.items = items;
        written.ids = ids;
        written.failure = failure;
        // Has to be noted inside the call, since the thread cannot be found out afterwards.
        written.onGuiThread = QThread::currentThread() == qApp->thread();
    };
}

// The parameter is the number of photos, which decides the thread the writer runs on.
class WrittenImportTest : public AddFilesManagerTest, public ::testing::WithParamInterface<int> {
protected:
    // The callers put the count into the prefix, so file names differ between the cases. The
    // prefix must not contain a marker such as %2, because the second arg call would replace it.
    QList<QString> Photos(QString const& prefix, int count)
    {
        QList<QString> paths;
        for (int i = 0; i < count; ++i)
            paths << photos.Photo(QString("%1%2.jpg").arg(prefix).arg(i), {{"Image", "Model", "Kelvor K1"}});
        return paths;
    }
};

// A long import is written on the writer thread; a short one where it is shown. Either way the
// completion comes on the GUI thread with the rows stored, and the writer can ask the GUI thread.
TEST_P(WrittenImportTest, TheRowsAreStoredBeforeTheCompletionComesOnTheGuiThread)
{
    int const count = GetParam();
    auto const paths = Photos(QString("written%1_").arg(count), count);
    AddFilesManager manager(Catalogue().geoManager);
    Written written;
    // Both flags start with a value that differs from the one expected in the long import, so a
    // writer that did not run would be noticed there.
    bool writerOnGuiThread = true;
    bool askedOnGuiThread = false;
    // The writer uses the test's local variables by reference, possibly from another thread. They
    // stay alive because the test waits for the completion before it goes on.
    manager.AddFiles(
        SystemID::AllPhotos, paths, nullptr,
        [&](DataModels const& items, AddFilesManager::AttributeMap const& attributes) {
            writerOnGuiThread = QThread::currentThread() == qApp->thread();
            // On the writer thread this call needs the GUI thread to be running its event loop,
            // which qWaitFor does meanwhile. In the short import it is already on the GUI thread
            // and must still run the function, not wait for itself.
            EXPECT_TRUE(AddFilesManager::RunOnGuiThread(
                [&] { askedOnGuiThread = QThread::currentThread() == qApp->thread(); }));
            return Catalogue().source->AddDataToParent(SystemID::AllPhotos, items, attributes);
        },
        Into(written));
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.calls == 1; }, 30000));

    // With 3 photos the writer runs on the GUI thread, with 150 it does not; 100 is the last count
    // that stays there.
    EXPECT_EQ(writerOnGuiThread, count <= 100);
    EXPECT_TRUE(askedOnGuiThread);
    EXPECT_TRUE(written.onGuiThread);
    EXPECT_FALSE(written.failure);
    // The ids handed to the completion are those the writer returned, in the same order as the
    // items.
    EXPECT_EQ(written.ids, DataModel::ToIds(written.items));
    ASSERT_EQ(written.ids.size(), static_cast<std::size_t>(count));
    // Asks the catalogue itself, to show that the rows are stored and not just reported.
    auto const stored = Catalogue().source->GetData(IDataSource::IdList(written.ids));
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(Catalogue().source->GetDataAttribute(written.ids.back(), 4), "Kelvor K1");
}

// One length on each side of the limit of 100, so the tests of this suite run with both kinds of
// writer.
INSTANTIATE_TEST_SUITE_P(Lengths, WrittenImportTest, ::testing::Values(3, 150));

// An exception from the writer must not escape on either thread. It reaches the completion as an
// exception_ptr, together with all the items that were to be written, while the ids stay empty.
TEST_P(WrittenImportTest, AFailedWriteReachesTheCompletionWithoutIds)
{
    auto const paths = Photos(QString("failed%1_").arg(GetParam()), GetParam());
    AddFilesManager manager(Catalogue().geoManager);
    Written written;
    manager.AddFiles(
        SystemID::AllPhotos, paths, nullptr,
        [](DataModels const&, AddFilesManager::AttributeMap const&) -> std::vector<QString> {
            throw std::runtime_error("disk I/O error");
        },
        Into(written));
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.calls == 1; }, 30000));
    ASSERT_TRUE(written.failure);
    EXPECT_TRUE(written.ids.empty());
    EXPECT_EQ(written.items.size(), static_cast<std::size_t>(GetParam()));
}

// The end of the manager does not wait for a GUI thread that is busy ending it: the writer's question
// is dropped, unasked.
TEST_F(AddFilesManagerTest, TheWritersQuestionEndsUnaskedWhenTheManagerEnds)
{
    QList<QString> paths;
    // 101 is the smallest count that is written on the writer thread. The question has to come
    // from there, since on the GUI thread it would have nothing to wait for.
    for (int i = 0; i < 101; ++i)
        paths << photos.Photo(QString("ending%1.jpg").arg(i), {});
    auto manager = std::make_unique<AddFilesManager>(Catalogue().geoManager);
    // Set on the writer thread and read on the GUI thread, hence atomic, as is the answer below.
    std::atomic<bool> waiting{false};
    // -1 means that the question has not returned yet, 0 that it was dropped and 1 that it ran.
    std::atomic<int> answer{-1};
    bool asked = false;
    Written written;
    manager->AddFiles(
        SystemID::AllPhotos, paths, nullptr,
        [&](DataModels const&, AddFilesManager::AttributeMap const&) {
            waiting = true;
            answer = AddFilesManager::RunOnGuiThread([&] { asked = true; }) ? 1 : 0;
            return std::vector<QString>();
        },
        Into(written));
    // Goes on once the writer is about to ask, so that the manager ends around an open question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.load(); }, 30000));
    // Runs on the GUI thread, which serves no events meanwhile. If the manager waited for the
    // writer and the writer for its answer, neither would ever end.
    manager.reset();
    // Runs the events left over, so that a question or completion still queued would show in the
    // checks below.
    QTest::qWait(0);
    EXPECT_EQ(answer.load(), 0);
    EXPECT_FALSE(asked);
    // No completion comes after the manager is gone, even though the writer function did return.
    EXPECT_EQ(written.calls, 0);
}

} // namespace
} // namespace Kelvor::Brisken::Test
