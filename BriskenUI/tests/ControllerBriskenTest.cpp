/*
 * Runs a real ControllerBrisken on a catalogue in a temporary folder and checks its start, its
 * queries, its exit and the analysis of a queued photo. Start() builds the controller in two
 * steps, and destroying it runs the exit work, so a test plays several sessions by letting one
 * controller go and starting the next. CatalogueView opens the same catalogue on a second
 * connection to prepare records and to read what the controller left. The folders, the settings
 * and the bus reach the controller through process-wide state, which the fixture sets before each
 * test and takes back after it.
 */
#include "AcceptingSourceHandler.h"
#include "AnalysisStandIns.h"
#include "CatalogueConnection.h"
#include "TestUIController.h"
#include "UndoPuller.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/SystemID.h"
#include "BriskenInt/UndoItem.h"

#include "DataBase/SQLiteConnection.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "Velmora/ModelManifest.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/HeldFile.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LowPriorityDeadline.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <exception>

#include <atomic>
#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

// Gives identifiers in UUID layout that do not repeat within the process. The counter is padded to
// twelve decimal digits, so the first ends in 000000000000 and the next in 000000000001. It is
// atomic, so calls from several threads cannot get the same number.
QString NewId()
{
    static std::atomic<int> counter{0};
    return QString("10000000-0000-4000-8000-%1").arg(counter.fetch_add(1), 12, 10, QChar('0'));
}

// The test's own view of the catalogue file that the controller opens, on a connection of its own.
class CatalogueView {
public:
    explicit CatalogueView(QString const& dataFolder)
    {
        m_connection = OpenCatalogueConnection(dataFolder, "ControllerTestView");
        source = MetaDataSource::Create(m_connection, m_handler);
    }

    // The order of these members matters: source is created from the connection and the handler,
    // and members are destroyed in reverse, so source goes first while both still exist.
    AcceptingSourceHandler m_handler;
    SP<Ambrel::IDataBaseConnection> m_connection;
    std::unique_ptr<IDataSource> source;
};

// Empties the registry of bus receivers on both sides of a test, so that a receiver left by one
// test cannot answer a pull or block a registration in another.
struct FreshBus {
    FreshBus() { Util::ObjectsConnector::Reset(); }
    ~FreshBus() { Util::ObjectsConnector::Reset(); }
};

class ControllerBriskenTest : public ::testing::Test {
protected:
    // The controller takes no folder as an argument, so both folders are handed over in
    // environment variables. They and the settings must be in place before a test calls Start().
    void SetUp() override
    {
        qputenv("BRISKEN_DATA_DIR", DataFolder().toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        m_settings = App::SettingsManager::Create(m_dir.File("Brisken.ini"));
        App::Application::SetSettingsManager(m_settings);
    }

    // The locals of the test body, controllers included, are already destroyed when this runs, so
    // their exit work still found the settings and the folders.
    void TearDown() override
    {
        App::Application::SetSettingsManager(nullptr);
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
    }

    QString DataFolder() const { return m_dir.File("data"); }

    // Returns a controller that is complete, which it is not between the constructor and
    // CreateSource(). The caller owns it, and resetting the pointer is how a test makes the exit
    // happen: Start().reset() is one whole session.
    std::unique_ptr<ControllerBrisken> Start()
    {
        auto controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
        controller->CreateSource();
        return controller;
    }

    // Writes a file of 17 bytes that is no image and describes it with the same size. The record
    // is not in the catalogue until a test adds it.
    DataModel Photo(QString const& name)
    {
        QDir().mkpath(m_dir.File("photos"));
        QString const path = m_dir.File("photos/" + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(17, 'x'));
        return DataModel(name, NewId(), ItemType::Photo, FromQString(path),
                         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), 17, DataModel::GeoInfo(), QDateTime());
    }

    TestSupport::TempDir m_dir;
    FreshBus m_bus;
    std::shared_ptr<App::SettingsManager> m_settings;
    TestUIController m_ui;
};

TEST_F(ControllerBriskenTest, TheBatchUndoIsOfferedOnTheBusOnceTheBackEndIsComplete)
{
    // The puller comes first, which shows that asking the bus needs no controller to be there
    // already.
    UndoPuller puller;
    ControllerBrisken controller(m_ui, nullptr);
    ASSERT_TRUE(puller.registered);
    // After the constructor alone there is no undo to hand out, and the pull has to give an empty
    // pointer instead of a half-built object.
    EXPECT_FALSE(puller.Pull());

    controller.CreateSource();

    auto undo = puller.Pull();
    ASSERT_TRUE(undo);
    // The undo is now there but has no step to take back, as the catalogue is new.
    EXPECT_FALSE(undo->IsUndoEnabled());
}

// The start does not wait for the check of the analysis models: it has ended while a model file is still
// being read, and the check goes on to the other models once that file is read to its end.
TEST_F(ControllerBriskenTest, TheStartGoesOnWhileTheAnalysisModelsAreChecked)
{
    QString const libraries = DataFolder() + "/resources/libraries";
    QDir().mkpath(libraries);
    TestSupport::HeldFile tagger((libraries + "/AutoTaggerModel.dat").toStdString());
    // The manifest lists the tagger alone. The check therefore reports the quality model as not
    // verified, and that warning serves as the sign that it has got past the tagger file.
    Core::ModelManifest::SetManifest(
        Core::ModelManifest::Entries{{"AutoTaggerModel.dat", {0, Core::Sha256Hex("", 0), {}}}});
    TestSupport::LogCapture log(google::GLOG_WARNING);

    auto controller = Start();

    EXPECT_TRUE(QTest::qWaitFor([&] { return tagger.Reading(); }, 5000)) << "the start waited for the check";
    // The tagger is still held here, so the check cannot have come to the quality model yet.
    EXPECT_FALSE(log.Contains("No verified model for the quality analysis"));
    tagger.LetGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Contains("No verified model for the quality analysis"); }, 5000));
    EXPECT_FALSE(log.Contains("No verified model for the tagging analysis"));
    // The controller goes before the manifest it was started with is withdrawn. The manifest is
    // set through a static call and would otherwise carry over into later tests.
    controller.reset();
    Core::ModelManifest::SetManifest(std::nullopt);
}

TEST_F(ControllerBriskenTest, StartRemovesImportMarksAndExitRemovesNewAlbumMarks)
{
    // One session without content creates the catalogue file, so that the view below can put
    // records into it while no controller is running.
    Start().reset();
    DataModel const photo = Photo("a.jpg");
    DataModel const album("Trip", NewId(), ItemType::Album);
    {
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {{photo.id, {{5, "2"}}}});
        view.source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {{album.id, {{NEW_ALBUM_ATTRIBUTE, ""}}}});
    }

    auto controller = Start();
    {
        CatalogueView view(DataFolder());
        // The start has removed attribute 5 from the photo but has left the mark of the new album
        // alone. That one is gone after the exit below.
        EXPECT_TRUE(view.source->GetChildDataAttributes(SystemID::AllPhotos, 5, false).empty());
        EXPECT_EQ(view.source->GetChildDataAttributes(SystemID::AllAlbums, NEW_ALBUM_ATTRIBUTE, false).size(), 1u);
    }
    controller.reset();

    CatalogueView view(DataFolder());
    EXPECT_TRUE(view.source->GetChildDataAttributes(SystemID::AllAlbums, NEW_ALBUM_ATTRIBUTE, false).empty());
    // With the value 2 just the mark is removed and the photo itself stays in the catalogue.
    EXPECT_EQ(view.source->GetData(photo.id).name, "a.jpg");
}

struct ResetCase {
    char const* name;
    // Without a value the setting is not written at all, so that case tests the default.
    std::optional<bool> preference;
    bool historySurvives;
};

// GoogleTest finds this overload through the namespace of the type and prints the name of the case
// instead of the bytes of the structure.
void PrintTo(ResetCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ResetUndoOnExitTest : public ControllerBriskenTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetUndoOnExitTest, TheHistoryIsEmptiedAtExitUnlessThePreferenceSaysNo)
{
    if (GetParam().preference)
        m_settings->Write(SystemID::ResetUndoOnExit, *GetParam().preference);
    UndoPuller puller;
    DataModel const photo = Photo("b.jpg");
    {
        auto controller = Start();
        {
            CatalogueView view(DataFolder());
            view.source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        }
        auto undo = puller.Pull();
        // The step is recorded by hand, without a delete command: ItemStart opens it, AddDelete
        // puts the photo into it and ItemStop closes it. The history is then not empty when the
        // block ends and the controller exits.
        undo->ItemStart(IUndo::Action::Add, IUndo::Target::Photo, false);
        undo->AddDelete(photo, DeletedStatus::DeletedPermanently, DeletedStatus::NotDeleted);
        undo->ItemStop(false);
        ASSERT_TRUE(undo->IsUndoEnabled());
    }

    auto controller = Start();
    // A second controller is asked, so a history that survives must have been stored between the
    // sessions and not merely kept in memory.
    EXPECT_EQ(puller.Pull()->IsUndoEnabled(), GetParam().historySurvives);
}

INSTANTIATE_TEST_SUITE_P(ControllerBrisken, ResetUndoOnExitTest,
                         ::testing::Values(ResetCase{"Unset", std::nullopt, false}, ResetCase{"True", true, false},
                                           ResetCase{"False", false, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(ControllerBriskenTest, ItemInformationComesFromTheCatalogue)
{
    auto controller = Start();
    DataModel const album("Summer", NewId(), ItemType::Album);
    DataModel const tag("Sea", NewId(), ItemType::Tag);
    {
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{Photo("c.jpg"), Photo("d.jpg")}, {});
        view.source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
        view.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
    }

    EXPECT_EQ(controller->GetDataName(album.id), "Summer");
    // The type comes back as a plain number, which is 2 for an album.
    EXPECT_EQ(controller->GetDataType(album.id), 2);
    EXPECT_EQ(controller->GetDataCountElement(SystemID::AllPhotos), 2);
    EXPECT_TRUE(controller->IsTag(tag.id));
    EXPECT_FALSE(controller->IsTag(album.id));
    EXPECT_TRUE(controller->CheckTagIsChildOf(tag.id, SystemID::Tags));
    EXPECT_TRUE(controller->NeedDragAndDrop(album.id));
    EXPECT_FALSE(controller->NeedDragAndDrop(tag.id));
    EXPECT_FALSE(controller->NeedDragAndDrop(SystemID::Archive));
    EXPECT_FALSE(controller->NeedDragAndDrop(SystemID::SimilarPhotos));
    // The identifier is the one of the search with text in front of it, so the controller cannot
    // get this answer by comparing for equality.
    EXPECT_FALSE(controller->NeedDragAndDrop("key" + SystemID::SearchPhotos));
}

TEST_F(ControllerBriskenTest, TheGridCountsTheIdentifiersItHolds)
{
    auto controller = Start();
    DataModel const a = Photo("a.jpg");
    DataModel const b = Photo("b.jpg");
    DataModel const c = Photo("c.jpg");
    {
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{a, b, c}, {});
    }
    IModelFactory::Initialaizer grid;
    grid.id = SystemID::AllPhotos;
    // The two counting calls below ask about the preview model created here, so it must be created
    // first, and after the photos are in the catalogue.
    ASSERT_EQ(controller->CreateModel(IModelFactory::Preview, grid).size(), 1u);

    // Three identifiers are asked about and one of them is new, so the count is 2.
    EXPECT_EQ(controller->CountContainedInCurrentModelPreview({a.id, c.id, NewId()}), 2);
    EXPECT_EQ(controller->ContainsInCurrentModelPreview(b.id), 1);
    EXPECT_EQ(controller->ContainsInCurrentModelPreview(NewId()), 0);
}

TEST_F(ControllerBriskenTest, ConstantsAndShownToursAreKeptInTheCatalogue)
{
    {
        // The block ends the first session, so the values read below must come from the catalogue
        // and not from the memory of the controller that set them.
        auto controller = Start();
        controller->SetSourceConstant(SystemID::ArchiveStorageDuration, "7");
        controller->SetDemoShowed("FirstStart");
    }
    auto controller = Start();
    EXPECT_EQ(controller->GetSourceConstant(SystemID::ArchiveStorageDuration), "7");
    EXPECT_EQ(controller->GetAllShownDemo(), std::vector<QString>{"FirstStart"});
}

TEST_F(ControllerBriskenTest, CopyingArtifactsGivesNewRecordsTheParentsOfTheEditedFile)
{
    auto controller = Start();
    DataModel const original = Photo("e.jpg");
    DataModel const edited = Photo("e_edited.jpg");
    DataModel const album("Edits", NewId(), ItemType::Album);
    {
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{original, edited}, {});
        view.source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
        // Just the original is put into the album, so the edited photo can get there through
        // CopyArtifacts alone.
        view.source->AddChildrenToParents({{album.id, {original.id}}});
    }
    std::vector<std::vector<QString>> reported;
    QObject::connect(controller.get(), &ControllerBrisken::dataUpdated,
                     [&](CheckStateReason reason, BriskenState state, BriskenState, std::vector<QString> const& ids) {
                         EXPECT_EQ(reason, CheckStateReason::ArtifactsCopied);
                         EXPECT_EQ(state, BriskenState::ViewAllPhoto);
                         reported.push_back(ids);
                     });

    // A source path that the catalogue does not know is passed over: nothing is copied and no
    // update is reported.
    controller->CopyArtifacts(m_dir.File("photos/not-in-catalogue.jpg"), {edited});
    EXPECT_TRUE(reported.empty());
    controller->CopyArtifacts(original.path.toQString(), {edited});

    EXPECT_EQ(reported, std::vector<std::vector<QString>>{{edited.id}});
    // The album holds the original and the edited photo, so the membership was copied and not
    // moved.
    EXPECT_EQ(DataModel::ToIds(controller->GetChildren(album.id)).size(), 2u);
}

TEST_F(ControllerBriskenTest, ANewerCatalogueStopsTheControllerAndStaysAsItWas)
{
    Start().reset();
    {
        CatalogueView view(DataFolder());
        view.source->SetConstant(SystemID::DataBaseVersion, "9");
    }
    // The constructor itself has to throw; CreateSource() is not reached. The version read below
    // shows that the refused start did not write its own version over the newer one.
    EXPECT_ANY_THROW(ControllerBrisken(m_ui, nullptr));
    CatalogueView view(DataFolder());
    EXPECT_EQ(view.source->GetConstant(SystemID::DataBaseVersion), "9");
}

TEST_F(ControllerBriskenTest, AFailingExitCleanUpIsLoggedAndTheUndoIsStillReset)
{
    UndoPuller puller;
    DataModel const photo = Photo("f.jpg");
    auto controller = Start();
    {
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        auto transaction = view.m_connection->StartTransaction("test: break the exit clean-up");
        // The exit clean-up needs this table, so dropping it behind the controller's back makes
        // the clean-up fail while the rest of the catalogue still works.
        transaction->Write("DROP TABLE preview_cache")->Exec({});
        transaction->Commit();
    }
    auto undo = puller.Pull();
    undo->ItemStart(IUndo::Action::Add, IUndo::Target::Photo, false);
    undo->AddDelete(photo, DeletedStatus::DeletedPermanently, DeletedStatus::NotDeleted);
    undo->ItemStop(false);

    TestSupport::LogCapture log;
    controller.reset();

    EXPECT_TRUE(log.Contains("Catalogue clean-up on exit failed: "));
    // The undo object is held by the test and can still be asked after the controller has gone.
    // Its history is empty, so the failed clean-up did not end the exit early.
    EXPECT_FALSE(undo->IsUndoEnabled());
}

// On Linux, /proc/self/task has one directory for each thread of the process, so their number is
// the number of threads. The dot entries are left out, as they would add two.
int ThreadsOfThisProcess()
{
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Notes how many threads the process runs when the undo history is emptied.
class ThreadsAtUndoChange : public IUndoEventHandler {
public:
    void HandleChange(UndoRedoMode) override { threads = ThreadsOfThisProcess(); }
    void HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const&) override {}
    void HandleDataUpdateAfter(UndoRedoMode, UndoItem const&, DataModels const&) override {}
    void HandleError(UndoRedoMode, std::size_t, QString const&) override {}

    // Stays at -1 until HandleChange runs, so the test can tell an exit that never emptied the
    // history from one that did.
    int threads = -1;
};

// The exit clean-up and the undo reset run on a catalogue that no worker of the controller writes any more:
// by the reset the import, request and face-preview workers have ended.
TEST_F(ControllerBriskenTest, TheWorkersHaveStoppedWhenTheExitEmptiesTheUndoHistory)
{
    UndoPuller puller;
    auto controller = Start();
    auto undo = puller.Pull();
    ThreadsAtUndoChange observer;
    // The observer is a local of the test and the undo outlives the controller, so it is
    // registered before the exit and must be unregistered after it.
    undo->RegisterEventHandler(&observer);
    int const running = ThreadsOfThisProcess();

    controller.reset();

    undo->UnregisterEventHandler(&observer);
    ASSERT_GE(observer.threads, 0) << "the exit did not empty the undo history";
    // Three workers must have ended. With 12 threads before the exit, for example, at most 9 may
    // be left at the reset. The test is not for equality, because other threads may have ended as
    // well.
    EXPECT_LE(observer.threads, running - 3);
}

// How each analysis model file stands when the controller starts.
enum class ModelFile { Present, Missing, Altered };

struct AnalysisCase {
    char const* name;
    ModelFile tagger;
    ModelFile quality;
    // The bits left in the catalogue's queue, and the file a log line names.
    int leftQueued;
    // Null means that no line of the log may name either model file.
    char const* namedFile;
};

void PrintTo(AnalysisCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ControllerAnalysisTest : public ControllerBriskenTest, public ::testing::WithParamInterface<AnalysisCase> {
protected:
    // Runs once for the whole suite, before the first case starts a controller.
    static void SetUpTestSuite() { LoadAnalysisStandIns(); }

    // A real JPEG 20 pixels high in the catalogue, queued for tags and quality alone.
    DataModel QueuedPhoto()
    {
        QDir().mkpath(m_dir.File("photos"));
        QString const path = m_dir.File("photos/p.jpg");
        TestSupport::WriteImage(TestSupport::QuadrantImage(24, 20), path);
        DataModel const photo("p.jpg", NewId(), ItemType::Photo, FromQString(path),
                              QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), QFileInfo(path).size(),
                              DataModel::GeoInfo(), QDateTime());
        CatalogueView view(DataFolder());
        view.source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        // The queue is emptied between adding the photo and queueing it, so the entry holds
        // exactly the QUEUED bits, whatever adding the photo put there.
        view.m_connection->Read("DELETE FROM process_queue", true)->Exec({});
        view.source->EnqueueProcess({ProcessQueueItem(photo.id, QUEUED, photo.path, 0, 0)});
        return photo;
    }

    // Brings a model file into the state of the case. Missing writes nothing. Present and Altered
    // both go through models.Write, and Altered then appends one byte, so the content on disk is
    // no longer the content that was written there.
    void Place(TestSupport::TestModels& models, std::string const& name, ModelFile state)
    {
        if (state == ModelFile::Missing)
            return;
        std::string const path = models.Write(name, "model bytes of " + name);
        if (state == ModelFile::Altered) {
            QFile file(QString::fromStdString(path));
            // A failed ASSERT leaves this function but not the test that called it, and it
            // compiles here because the function returns void.
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("!");
        }
    }

    // Gives the first column of the first row as text, or an empty text when the statement finds
    // no row. The callers use this to see whether a row is there yet.
    static QString Value(CatalogueView& view, QString const& statement)
    {
        auto reader = view.m_connection->Read(statement, true);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toString() : QString();
    }

    // Each step is one bit, so the same mask can be compared with the queue and with the record of
    // what was processed.
    static constexpr int QUEUED = ReadMetadata | LoadImage | AutoTags | Quality;
};

// The stand-in effects tag with the vocabulary's first classes and score a frame by its height; only the
// steps whose model file is listed and unchanged run, the others stay queued with a line naming the file.
TEST_P(ControllerAnalysisTest, OnlyTheStepsWhoseModelFilesAreVerifiedRun)
{
    auto const& c = GetParam();
    // This session just creates the catalogue. It must be over before the photo is queued, or its
    // worker could take the photo while the model files are not yet in place.
    Start().reset();
    auto const photo = QueuedPhoto();
    QString const libraries = DataFolder() + "/resources/libraries";
    ASSERT_TRUE(QDir().mkpath(libraries));
    TestSupport::TestModels models(libraries.toStdString());
    Place(models, "AutoTaggerModel.dat", c.tagger);
    Place(models, "ImageQualityAssessment.dat", c.quality);

    // The capture starts before the controller, as the check of the model files begins with the
    // start.
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto controller = Start();
    CatalogueView view(DataFolder());
    QString const processed = QString("SELECT value FROM processed WHERE id = '%1'").arg(photo.id);
    // The test's own connection reads beside the program's writes: a read that finds the file locked by a
    // commit in progress only means "not yet".
    auto const done = [&] {
        try {
            return !Value(view, processed).isEmpty();
        } catch (std::exception const&) {
            return false;
        }
    };
    // The analysis worker runs only on idle processors: the wait is bounded by the processor time it is
    // given and by a stretch in which it does not run at all, not by the clock.
    TestSupport::LowPriorityDeadline deadline(std::chrono::seconds(20), std::chrono::seconds(60));
    // qWait runs the event loop while it waits, so work that is passed to the main thread is not
    // held up by this loop.
    while (!done() && deadline.Holds())
        QTest::qWait(10);
    // The question is asked once more, so a result that came in just as the deadline ran out still
    // counts.
    ASSERT_TRUE(done()) << deadline.Why();
    // The controller ends before the results are read, so that its workers no longer change the
    // queue or the processed steps.
    controller.reset();

    QString const left = Value(view, QString("SELECT value FROM process_queue WHERE id = '%1'").arg(photo.id));
    // If the entry has left the queue, Value finds no row and toInt() gives 0, which is what
    // BothPresent expects.
    EXPECT_EQ(left.toInt(), c.leftQueued);
    // Attribute 6 holds the quality score, which is 0.2 for this photo 20 pixels high. When the
    // quality step stayed in the queue there must be no score at all.
    EXPECT_EQ(view.source->GetDataAttribute(photo.id, 6),
              (c.leftQueued & Quality) ? QString() : StoredQualityScore(0.2, photo.path));
    // The processed bits are those that did not stay queued. For TaggerMissing, AutoTags is left,
    // so ReadMetadata, LoadImage and Quality must be set and AutoTags must not. Bits outside
    // QUEUED are masked out and do not matter.
    EXPECT_EQ(Value(view, processed).toInt() & QUEUED, QUEUED & ~c.leftQueued);
    if (c.namedFile)
        EXPECT_GE(log.Count(c.namedFile), 1) << c.namedFile;
    else
        EXPECT_EQ(log.Count("AutoTaggerModel.dat") + log.Count("ImageQualityAssessment.dat"), 0);
}

INSTANTIATE_TEST_SUITE_P(ControllerBrisken, ControllerAnalysisTest,
                         ::testing::Values(AnalysisCase{"BothPresent", ModelFile::Present, ModelFile::Present, 0,
                                                        nullptr},
                                           AnalysisCase{"QualityAltered", ModelFile::Present, ModelFile::Altered,
                                                        Quality, "ImageQualityAssessment.dat"},
                                           AnalysisCase{"TaggerMissing", ModelFile::Missing, ModelFile::Present,
                                                        AutoTags, "AutoTaggerModel.dat"}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
