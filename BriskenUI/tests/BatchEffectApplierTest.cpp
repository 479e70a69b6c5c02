/*
 * Runs the batch effect applier over photos on disk and checks which thread uses the undo journal,
 * how many transactions a commit costs, and how photos that cannot be processed are refused. Two
 * wrappers sit between the applier and the real undo and database: one notes the calling thread,
 * the other counts outermost commits, and both forward the calls. RunBatch drives the runs that
 * should succeed and waits in the event loop for the finish callback. The refusal cases build
 * their own applier and wait for an error instead. Files must be on disk before their catalogue
 * rows are made, because the rows take their size from them.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BatchEffectApplierImpl.h"
#include "BriskenUI/UI/Batch/ResizeSettingsCreator.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenInt/UndoItem.h"
#include "BriskenUtil/Util/FileAccessLocker.h"

#include "SorventUtil/CoreEventHandlerUI.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/LargePng.h"
#include "TestSupport/PhotoMaker.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// The batch undo, noting the thread of every call before passing it on.
class ThreadNotingUndo : public RefCounted<IUndo> {
public:
    explicit ThreadNotingUndo(SP<IUndo> inner) : m_inner(std::move(inner)) {}

    // Each override notes the thread first and then forwards. One that left out Note would let a
    // call from a worker thread go unnoticed.
    void ItemStart(Action a, Target t, bool c) override
    {
        Note();
        m_inner->ItemStart(a, t, c);
    }
    void ItemStop(bool cancel) override
    {
        Note();
        m_inner->ItemStop(cancel);
    }
    void AddDataRename(DataModel const& i, QString const& n) override
    {
        Note();
        m_inner->AddDataRename(i, n);
    }
    void AddDelete(DataModel const& i, DeletedStatus b, DeletedStatus a) override
    {
        Note();
        m_inner->AddDelete(i, b, a);
    }
    void AddImageProcess(DataModel const& i, ioPath const& p) override
    {
        Note();
        m_inner->AddImageProcess(i, p);
    }
    void AddFileRename(DataModel const& i, ioPath const& p) override
    {
        Note();
        m_inner->AddFileRename(i, p);
    }
    void Cleanup(std::vector<QString> const& ids) override
    {
        Note();
        m_inner->Cleanup(ids);
    }
    void Reset(bool atExit) override
    {
        Note();
        m_inner->Reset(atExit);
    }
    bool IsUndoEnabled() const override
    {
        Note();
        return m_inner->IsUndoEnabled();
    }
    bool IsRedoEnabled() const override
    {
        Note();
        return m_inner->IsRedoEnabled();
    }
    void UnDo() override
    {
        Note();
        m_inner->UnDo();
    }
    void ReDo() override
    {
        Note();
        m_inner->ReDo();
    }
    UndoItem GetUndoItem() const override
    {
        Note();
        return m_inner->GetUndoItem();
    }
    UndoItem GetRedoItem() const override
    {
        Note();
        return m_inner->GetRedoItem();
    }
    void RegisterEventHandler(IUndoEventHandler* h) override
    {
        Note();
        m_inner->RegisterEventHandler(h);
    }
    void UnregisterEventHandler(IUndoEventHandler* h) override
    {
        Note();
        m_inner->UnregisterEventHandler(h);
    }
    void WithdrawImageProcess(DataModel const& i) override
    {
        Note();
        m_inner->WithdrawImageProcess(i);
    }
    void PlanImageProcesses(std::vector<std::pair<DataModel, ioPath>> const& edits) override
    {
        Note();
        m_inner->PlanImageProcesses(edits);
    }

    // Returns a copy made under the lock, so the caller can compare it while other threads may
    // still be adding to the set.
    std::set<QThread*> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    // The const queries of the journal are noted as well, so this method is const and the mutex
    // and the set are mutable. The lock is needed because the very thing under test is whether
    // calls come from several threads.
    void Note() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.insert(QThread::currentThread());
    }

    SP<IUndo> m_inner;
    mutable std::mutex m_mutex;
    mutable std::set<QThread*> m_threads;
};

// Counts the errors and keeps each text as CoreEventHandlerUI::Describe words it. A test can thus
// demand that there are none or search a message for its reason.
class NoErrors : public Crestal::ICoreEventHandler {
public:
    void Throw(ThrowEvent const& event) override
    {
        ++shown;
        messages.push_back(Sorvent::CoreEventHandlerUI::Describe(event).toStdString());
    }
    int shown = 0;
    std::vector<std::string> messages;
};

// The file must already exist at the path: QFileInfo reports a size of 0 for a missing one, and
// the row would then disagree with the photo.
DataModel PhotoAt(QString const& path)
{
    return DataModel(QFileInfo(path).fileName(), PhotoCatalogue::NewId(), ItemType::Photo, FromQString(path),
                     QDateTime(), QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> FolderBytes(QString const& folder)
{
    std::map<QString, QByteArray> files;
    // Hidden files are included, so a result left behind under a hidden name also makes two
    // snapshots differ.
    for (auto const& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        file.open(QIODevice::ReadOnly);
        files[info.fileName()] = file.readAll();
    }
    return files;
}

} // namespace

namespace {

// Photos of 40 x 20 pixels in the catalogue's "photos" folder.
DataModels AddPhotos(PhotoCatalogue& catalogue, int count)
{
    QDir().mkpath(catalogue.Folder("photos"));
    DataModels photos;
    for (int i = 0; i < count; ++i) {
        auto const path = catalogue.Folder(QString("photos/p%1.jpg").arg(i));
        TestSupport::WriteImage(TestSupport::QuadrantImage(40, 20), path);
        // The size is read after the image has been written, so the row matches the file.
        photos.emplace_back(QString("p%1").arg(i), PhotoCatalogue::NewId(), ItemType::Photo, FromQString(path),
                            QDateTime(), QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
    }
    catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
    return photos;
}

// Runs the action over the photos to its end; the number of photos committed.
std::size_t RunBatch(SP<IUndo> const& undo, IFileAccessLocker& locker, QString const& action, DataModels const& photos)
{
    NoErrors errors;
    bool finished = false;
    std::size_t committed = 0;
    // The applier is declared after the variables its callback writes to, and is therefore
    // destroyed before them.
    BatchEffectApplierImpl applier(undo, locker, errors,
                                   [&](DataModels const& items, Crestal::ICrestalDrawer::Statistics const&,
                                       std::size_t) {
                                       committed = items.size();
                                       finished = true;
                                   },
                                   {});
    applier.RegisterRequest(LaunchMode::MultiplePanelButton, GetSettingsCreator(action, UnsetFrameInfo()), photos);
    // qWaitFor keeps the event loop turning while it waits, up to 60 seconds. If the time runs
    // out, committed is still 0 and the caller's comparison with the number of photos fails as
    // well.
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished; }, 60000));
    EXPECT_EQ(errors.shown, 0);
    return committed;
}

// The catalogue's connection, counting the outermost transactions committed through it: each is a
// write that waits for the disk.
class CommitCountingConnection : public RefCounted<Ambrel::IDataBaseConnection> {
public:
    explicit CommitCountingConnection(SP<Ambrel::IDataBaseConnection> inner) : m_inner(std::move(inner)) {}

    std::unique_ptr<Ambrel::ISQLTransaction> StartTransaction(std::string const& name) override
    {
        // The real transaction is started first and then wrapped, so if starting it throws, the
        // count of open transactions is not raised.
        return std::make_unique<Transaction>(m_inner->StartTransaction(name), *this);
    }
    std::unique_ptr<Ambrel::ISQLReader> Read(QString const& statement, bool forwardOnly) const override
    {
        return m_inner->Read(statement, forwardOnly);
    }
    void EnqueueTableForDrop(QString const& table) override { m_inner->EnqueueTableForDrop(table); }
    bool IsWanted() const override { return m_inner->IsWanted(); }

    std::atomic<int> commits{0};

private:
    // Counts only when it was opened while no other was open. With an outer transaction and one
    // nested in it, m_open goes from 0 to 1 to 2; the outer one saw 0 and counts, the inner one
    // saw 1 and does not, so committing both adds one.
    class Transaction : public Ambrel::ISQLTransaction {
    public:
        // The post-increment reads and raises the counter in one atomic step, so two transactions
        // started at the same moment cannot both see 0.
        Transaction(std::unique_ptr<Ambrel::ISQLTransaction> inner, CommitCountingConnection& owner)
            : m_inner(std::move(inner)), m_owner(owner), m_outermost(owner.m_open++ == 0)
        {}
        // The level is given back on destruction and not on commit, so a transaction that is
        // rolled back or abandoned also makes room for the next outermost one.
        ~Transaction() override { --m_owner.m_open; }
        std::unique_ptr<Ambrel::ISQLWriter> Write(QString const& statement) override
        {
            return m_inner->Write(statement);
        }
        void Commit() override
        {
            // The count is raised after the inner commit, so a commit that throws is not counted.
            m_inner->Commit();
            if (m_outermost)
                ++m_owner.commits;
        }
        void Rollback() override { m_inner->Rollback(); }

    private:
        std::unique_ptr<Ambrel::ISQLTransaction> m_inner;
        CommitCountingConnection& m_owner;
        bool const m_outermost;
    };

    SP<Ambrel::IDataBaseConnection> m_inner;
    std::atomic<int> m_open{0};
};

} // namespace

TEST(BatchEffectApplier, TheJournalIsUsedOnTheGuiThreadOnly)
{
    PhotoCatalogue catalogue;
    auto const photos = AddPhotos(catalogue, 4);
    auto locker = FileAccessLocker::Create();
    SP<ThreadNotingUndo> undo(new ThreadNotingUndo(
        BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(catalogue.connection)), *locker)));

    EXPECT_EQ(RunBatch(undo, *locker, ImageProcessingHelper::TRANSPOSE_RIGHT, photos), photos.size());
    // The set must hold exactly the GUI thread, so the check also fails if the journal was not
    // called at all.
    EXPECT_EQ(undo->Threads(), std::set<QThread*>{QCoreApplication::instance()->thread()});
    // The last undo step covers all four photos, which shows that the batch was stored as one
    // step.
    EXPECT_EQ(undo->GetUndoItem().count, photos.size());
}

// The GUI thread waits for the disk a few times per commit, not once per photo: the undo records of
// the photos are stored ahead in one write before their files move, and the step in one more.
TEST(BatchEffectApplier, ACommitWaitsForTheDiskAFewTimesWhateverItsPhotos)
{
    PhotoCatalogue catalogue;
    auto const photos = AddPhotos(catalogue, 12);
    auto locker = FileAccessLocker::Create();
    // Only the undo writes through the counting connection; AddPhotos above used the catalogue's
    // own, so its transactions are not in the count.
    SP<CommitCountingConnection> connection(new CommitCountingConnection(catalogue.connection));
    auto undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
    // Whatever creating the undo committed does not belong to the run, so the count starts afresh
    // here.
    connection->commits = 0;

    EXPECT_EQ(RunBatch(undo, *locker, ImageProcessingHelper::FLIP_HOR, photos), photos.size());
    // With 12 photos, one commit per photo would give at least 12, well clear of this limit.
    EXPECT_LE(connection->commits.load(), 3);
    EXPECT_EQ(undo->GetUndoItem().count, photos.size());
    // The rows are counted in the table itself: few commits must not mean that records are
    // missing, so there has to be one for each of the 12 photos.
    auto rows = catalogue.connection->Read("SELECT count(*) FROM undo_str_image_process", true);
    ASSERT_TRUE(rows->Exec({}).Next());
    EXPECT_EQ(rows->Integer(0), static_cast<qlonglong>(photos.size()));
}

namespace {

using Side = std::pair<bool, unsigned int>;

// Only the first side carries a value. The height follows from the photo's proportions: a photo of
// 1 x 20000 pixels at width 160 becomes 160 x 3200000.
SettingsCreator ResizeToWidth(unsigned int width)
{
    return ResizeSettingsCreator::FromParam(BriskenResize::ResizeParam(Side{true, width}, Side{false, 0},
                                                                       Crestal::ResizeSettings::UOM_PIXELS, true,
                                                                       false));
}

// One photo that a batch must refuse. The name is also the file name within the folder, make
// writes the file at the path it is given, and reason needs to be only a part of the message
// shown.
struct RefusalCase {
    char const* name;
    std::function<void(QString const&)> make;
    // A function and not finished settings, so that they are made when the test runs and not while
    // the suite is being registered.
    std::function<SettingsCreator()> creator;
    std::string reason;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(RefusalCase const& c, std::ostream* out)
{
    *out << c.name;
}

void WriteGreyBomb(QString const& path)
{
    // These are 400 million pixels; at four bytes each they would take about 1526 MiB, far beyond
    // the 512 MiB the message names.
    TestSupport::WriteLargePng(path, 20000, 20000, TestSupport::LargePngColour::Grey);
}

// An 8-bit BMP of 20000 x 20000 pixels in run-length coding whose runs end the picture at once.
void WriteLargeRleBmp(QString const& path)
{
    QByteArray info;
    QDataStream out(&info, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, whereas BMP headers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(20000) << qint32(20000) << quint16(1) << quint16(8) << quint32(1) << quint32(2)
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    // The palette has 256 entries of four bytes, and the two bytes after it are the run-length
    // code for the end of the bitmap. Their length is passed explicitly because the first is zero
    // and would otherwise end the string at once.
    info += QByteArray(256 * 4, '\0') + QByteArray("\x00\x01", 2);
    QByteArray file;
    QDataStream head(&file, QIODevice::WriteOnly);
    head.setByteOrder(QDataStream::LittleEndian);
    // The header takes 2 + 4 + 4 + 4 = 14 bytes. The size field holds 14 + 1066 = 1080 and the
    // offset of the picture data is 14 + 40 + 1024 = 1078, so a file of about a kilobyte declares
    // 400 million pixels.
    head << quint8('B') << quint8('M') << quint32(14 + info.size()) << quint32(0) << quint32(14 + 40 + 256 * 4);
    TestSupport::WriteAll(path, file + info);
}

// The text must match the shown message byte for byte in UTF-8, including the multiplication sign.
std::string TooLarge(std::string const& name)
{
    return name + " cannot be shown: it is too large (20000 × 20000 pixels; Brisken decodes at most 512 MiB at once).";
}

class BatchRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

} // namespace

// A photo a batch cannot process within the memory budget (a decode bomb, a resize whose output
// would be huge) is refused before any pixel is made, with a message that names the photo and says
// why; nothing is written beside it, it keeps its bytes and the catalogue keeps its row.
TEST_P(BatchRefusalTest, IsRefusedByNameAndNothingIsWritten)
{
    PhotoCatalogue catalogue;
    auto const folder = catalogue.Folder("photos");
    QDir().mkpath(folder);
    auto const path = folder + "/" + GetParam().name;
    GetParam().make(path);
    DataModels const photos{PhotoAt(path)};
    catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // Taken after the photo is written and before the applier exists, so any later difference
    // comes from the run.
    auto const before = FolderBytes(folder);
    auto locker = FileAccessLocker::Create();
    auto undo =
        BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(catalogue.connection)), *locker);
    NoErrors errors;
    {
        BatchEffectApplierImpl applier(undo, *locker, errors, [](DataModels const&, auto const&, std::size_t) {}, {});
        applier.RegisterRequest(LaunchMode::MultiplePanelButton, GetParam().creator(), photos);
        // Both conditions are needed: the error may be shown while the run is still ending, and a
        // file written after that point would escape the comparison below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return errors.shown > 0 && !applier.IsRunning(); }, 120000));
    }

    // One photo must give exactly one message. This has to be an ASSERT, because front() on an
    // empty vector below would be undefined.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages.front().find(GetParam().reason), std::string::npos) << errors.messages.front();
    // Names and bytes are compared together, so this catches a changed photo as well as an extra
    // or a lost file.
    EXPECT_EQ(FolderBytes(folder), before);
    EXPECT_FALSE(undo->IsUndoEnabled());
}

// The first two cases fail on the size of the result: 20000 x 160 / 1 = 3200000 rows, and 20000 x
// 8 / 2 = 80000 rows, above the 65535 a JPEG can hold. The next three fail on the size of the
// source, and the last on its damaged data.
INSTANTIATE_TEST_SUITE_P(
    Photos, BatchRefusalTest,
    ::testing::Values(
        RefusalCase{"narrow.png",
                    [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(1, 20000), p, "PNG"); },
                    [] { return ResizeToWidth(160); }, "narrow.png: The resized photo would be 160 x 3200000 pixels"},
        RefusalCase{"narrow.jpg",
                    [](QString const& p) { TestSupport::WriteImage(TestSupport::QuadrantImage(2, 20000), p); },
                    [] { return ResizeToWidth(8); },
                    "narrow.jpg: The resized photo would be 8 x 80000 pixels; jpeg files hold at most 65535 pixels "
                    "a side"},
        // A refused photo is told of in the viewer's words, by its name alone.
        RefusalCase{"bombResized.png", WriteGreyBomb, [] { return ResizeToWidth(160); }, TooLarge("bombResized.png")},
        RefusalCase{"bombEnhanced.png", WriteGreyBomb,
                    [] { return GetSettingsCreator(ImageProcessingHelper::AUTO_ENHANCE, UnsetFrameInfo()); },
                    TooLarge("bombEnhanced.png")},
        RefusalCase{"largeRle.bmp", WriteLargeRleBmp,
                    [] { return GetSettingsCreator(ImageProcessingHelper::AUTO_ENHANCE, UnsetFrameInfo()); },
                    TooLarge("largeRle.bmp")},
        RefusalCase{"damaged.jpg",
                    [](QString const& p) {
                        TestSupport::WriteImage(TestSupport::QuadrantImage(800, 600), p);
                        auto const bytes = TestSupport::ReadAll(p);
                        // Keeps the first two thirds of a valid file, as 600 bytes of 900, so the
                        // beginning is intact and the picture data breaks off.
                        TestSupport::WriteAll(p, bytes.left(bytes.size() * 2 / 3));
                    },
                    [] { return ResizeToWidth(160); },
                    "damaged.jpg cannot be shown: the file is damaged or not a photo Brisken can read."}),
    [](auto const& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "narrow.png"
        // becomes "narrow_png". Two cases must not end up with the same name.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace Kelvor::Brisken::Test
