#include "ControllerCommandsTest.h"
#include "DataUpdateRecorder.h"

#include "BriskenUI/Engine/Application/FileExplorer.h"
#include "BriskenUI/Engine/AsyncRequestManager/AddFilesManager.h"

#include "BriskenRename/Rename.h"
#include "BriskenRename/RenameDialog.h"
#include "BriskenRename/RenameJournal.h"

#include "Oskelt/StandardDialogs.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/PhotoMaker.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

using Crestal::IStatisticsEventHandler;

constexpr int WAIT_MS = 30000;

class ControllerImportRenameTest : public ControllerCommandsTest {
protected:
    void TearDown() override
    {
        ControllerBrisken::SetRenameDialogRunner({});
        ControllerCommandsTest::TearDown();
    }

    std::vector<QString> ChildIds(QString const& folder) const
    {
        auto ids = DataModel::ToIds(source->GetChildDataSimple(folder, false));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Real JPEG files in a folder of their own, as an import finds them.
    QList<QString> MakeFiles(QString const& folder, int count)
    {
        QDir().mkpath(m_dir.File(folder));
        QList<QString> paths;
        for (int i = 0; i < count; ++i) {
            auto const path = m_dir.File(QString("%1/IMG_%2.jpg").arg(folder).arg(i));
            TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), path);
            paths << path;
        }
        return paths;
    }

    // Reads the files on the import worker and hands its batch to the controller, as the import does.
    std::vector<QString> Import(QString const& parentId, QList<QString> const& paths)
    {
        std::vector<QString> added;
        bool done = false;
        m_controller->GetAddFilesManager().AddFiles(parentId, paths, nullptr,
                                                    [&](QString const& parent, DataModels const& items,
                                                        AddFilesManager::AttributeMap const& attributes) {
                                                        added = m_controller->AddNewFiles(LaunchMode::Undefined, parent,
                                                                                          items, attributes);
                                                        done = true;
                                                    });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, WAIT_MS));
        return added;
    }

    // Photos with files on disk and a taken date that unsigned 32-bit seconds cannot hold.
    DataModels RenamablePhotos(int count)
    {
        QDir().mkpath(m_dir.File("rename"));
        DataModels photos;
        // Small photos that the analysis reads as it reads a person's (an unreadable file would log its
        // failure once for each of them beside the rename).
        for (int i = 0; i < count; ++i) {
            auto const path = m_dir.File(QString("rename/IMG_%1.jpg").arg(i));
            QImage photo(8 + i % 7, 8, QImage::Format_RGB888);
            photo.fill(QColor::fromHsv(i * 37 % 360, 160, 200));
            TestSupport::WriteImage(photo, path);
            photos.emplace_back(QString("IMG_%1").arg(i), NewId(), ItemType::Photo, FromQString(path), Taken(), 3,
                                DataModel::GeoInfo{}, QDateTime());
        }
        return AddPhotos(photos);
    }

    static QDateTime Taken() { return QDateTime(QDate(1965, 7, 8), QTime(9, 10, 11), Qt::UTC); }

    // Photos of renamable files, each with its place and its camera in the catalogue.
    DataModels PlacedPhotos(int count)
    {
        DataModels photos = RenamablePhotos(count);
        IDataSource::AttributeMap cameras;
        for (int i = 0; i < count; ++i) {
            photos[i].geo = DataModel::GeoInfo(3000 + i, QString("Arezzo"), QString("Italy"));
            cameras[photos[i].id] = {{4, QString("Lumo %1").arg(i)}};
        }
        Retried([&] { source->UpdateData(photos); });
        Retried([&] { source->SetDataAttributes(cameras, true); });
        return photos;
    }

    // Every column of every row of `data` and `data_attr`, by row.
    std::map<QString, QStringList> Catalogue() const
    {
        std::map<QString, QStringList> rows;
        auto const read = [&](QString const& statement, int keyColumns, int columns) {
            auto reader = m_connection->Read(statement, false);
            reader->Exec({});
            while (reader->Next()) {
                QStringList row;
                for (int i = 0; i < columns; ++i)
                    row << (reader->Value(i).isNull() ? QString("NULL") : reader->Value(i).toString());
                rows[row.mid(0, keyColumns).join('|')] = row;
            }
        };
        read("SELECT id, name, name_lower, type, path, path_lower, date_time, is_deleted, file_size, geo_id, "
             "import_time FROM data",
             1, 11);
        read("SELECT 'attr', id_data, id_attr, value FROM data_attr", 3, 4);
        return rows;
    }

    // The catalogue after a rename is the one before, but for the photos' names and paths, which name
    // their renamed files.
    void ExpectOnlyRenamed(std::map<QString, QStringList> const& before, DataModels const& photos) const
    {
        auto after = Catalogue();
        for (auto const& photo : photos) {
            auto const stored = source->GetData(photo.id);
            EXPECT_TRUE(QFile::exists(stored.path.toQString())) << stored.path.utf8string();
            EXPECT_NE(stored.path, photo.path);
            EXPECT_EQ(stored.name, QFileInfo(stored.path.toQString()).completeBaseName());
            QStringList renamed = before.at(photo.id);
            renamed[1] = stored.name;
            renamed[2] = stored.name.toLower();
            renamed[4] = renamed[5] = stored.path.toQString();
            EXPECT_EQ(after.at(photo.id), renamed);
            after.erase(photo.id);
        }
        for (auto const& [key, row] : after)
            EXPECT_EQ(before.count(key) ? before.at(key) : QStringList(), row) << key.toStdString();
    }

    // The rename dialog is answered with "Add text" after the name.
    void AcceptTextAfter(QString const& text)
    {
        ControllerBrisken::SetRenameDialogRunner([text](RenameDialog& dialog) {
            dialog.findChild<QComboBox*>("cbMode")->setCurrentIndex(0);
            dialog.findChild<QComboBox*>("cbWhere")->setCurrentIndex(1);
            dialog.findChild<QLineEdit*>("editText")->setText(text);
            return true;
        });
    }

    // The dialog is answered with the rule "the number instead of the name", starting at 001.
    void AcceptNumbering()
    {
        ControllerBrisken::SetRenameDialogRunner([this](RenameDialog& dialog) {
            dialog.findChild<QComboBox*>("cbMode")->setCurrentIndex(1);
            dialog.findChild<QComboBox*>("cbWhere")->setCurrentIndex(2);
            dialog.findChild<QLineEdit*>("editNumber")->setText("001");
            ++dialogs;
            return true;
        });
    }

    void WaitForRename()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !IsRenameRunning(); }, WAIT_MS));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every photo has a numbered file, its record names it, keeps its taken date and has its file's size.
    void ExpectNumbered(DataModels const& photos)
    {
        std::vector<QString> names;
        for (auto const& photo : photos) {
            auto const stored = source->GetData(photo.id);
            EXPECT_FALSE(QFile::exists(photo.path.toQString())) << photo.path.utf8string();
            EXPECT_TRUE(QFile::exists(stored.path.toQString())) << stored.path.utf8string();
            EXPECT_EQ(stored.name + ".jpg", QFileInfo(stored.path.toQString()).fileName());
            EXPECT_EQ(stored.file_size, static_cast<unsigned long long>(QFileInfo(stored.path.toQString()).size()));
            EXPECT_EQ(stored.date_time.toUTC(), Taken()) << stored.name.toStdString();
            names.push_back(stored.name);
        }
        std::sort(names.begin(), names.end());
        std::vector<QString> expected;
        for (std::size_t i = 1; i <= photos.size(); ++i)
            expected.push_back(QString("%1").arg(i, 3, 10, QChar('0')));
        EXPECT_EQ(names, expected);
    }

    void ExpectCachesReset(DataModels const& photos) const
    {
        for (auto const& photo : photos)
            EXPECT_NE(std::find(bus->cacheResets.begin(), bus->cacheResets.end(), photo.path.utf8string()),
                      bus->cacheResets.end())
                << photo.path.utf8string();
    }

    int dialogs = 0;
};

// Hands the records that an undo step changed to the data-updated channel, as the undo buttons do.
class UndoRelay : public QObject, public IUndoEventHandler {
    Q_OBJECT
public:
    explicit UndoRelay(SP<IUndo> undo) : m_undo(std::move(undo))
    {
        Util::ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this,
                                                SIGNAL(dataUpdated(const DataModels&)), false);
        m_undo->RegisterEventHandler(this);
    }
    ~UndoRelay() override { m_undo->UnregisterEventHandler(this); }

    void HandleChange(UndoRedoMode) override {}
    void HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const&) override {}
    void HandleDataUpdateAfter(UndoRedoMode, UndoItem const&, DataModels const& items) override
    {
        emit dataUpdated(items);
    }
    void HandleError(UndoRedoMode, std::size_t, QString const&) override {}

signals:
    void dataUpdated(DataModels const& items);

private:
    SP<IUndo> m_undo;
};

// The longest the GUI thread waits between two turns of its event loop while it is watched; at every
// turn it reads the catalogue through the controller, as the interface does.
class CatalogueReadWatch {
public:
    explicit CatalogueReadWatch(ControllerBrisken& controller)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &controller] {
            controller.GetSourceConstant("read-watch");
            qint64 const now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }

    qint64 LongestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

constexpr qint64 LONGEST_GUI_WAIT_MS = 250;

// While a large batch renames, the GUI thread goes on reading the catalogue: the worker holds the
// catalogue only while it writes the rows of a run, never while files move or the journal syncs.
TEST_F(ControllerImportRenameTest, TheInterfaceKeepsReadingTheCatalogueWhileALargeBatchRenames)
{
    auto const photos = RenamablePhotos(900);
    AcceptNumbering();
    CatalogueReadWatch watch(*m_controller);

    bus->renameData(LaunchMode::ContextMenu, photos);
    WaitForRename();

    ExpectNumbered(photos);
    EXPECT_LT(watch.LongestMs(), LONGEST_GUI_WAIT_MS);
}

// The undo of a large rename writes its rows off the GUI thread, in parts.
TEST_F(ControllerImportRenameTest, TheInterfaceKeepsReadingTheCatalogueWhileALargeRenameIsUndone)
{
    auto const photos = RenamablePhotos(4000);
    AcceptNumbering();
    bus->renameData(LaunchMode::ContextMenu, photos);
    WaitForRename();
    UndoRelay relay(Undo());
    CatalogueReadWatch watch(*m_controller);

    Undo()->UnDo();

    EXPECT_LT(watch.LongestMs(), LONGEST_GUI_WAIT_MS);
    for (auto const& photo : photos)
        EXPECT_EQ(source->GetData(photo.id).path, photo.path);
}

TEST_F(ControllerImportRenameTest, AnImportIntoAllPhotosAddsOnlyThere)
{
    auto const ids = Import(SystemID::AllPhotos, MakeFiles("import", 3));

    ASSERT_EQ(ids.size(), 3u);
    auto sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ChildIds(SystemID::AllPhotos), sorted);
    for (auto const& id : ids) {
        auto const stored = source->GetData(id);
        EXPECT_EQ(Status(id), 0);
        EXPECT_TRUE(QFile::exists(stored.path.toQString()));
        EXPECT_TRUE(stored.name.startsWith("IMG_"));
    }
    EXPECT_EQ(updates, (std::vector<Update>{{CheckStateReason::FilesAdded, ids}}));
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Add);
    EXPECT_EQ(step.target, IUndo::Target::Photo);
    EXPECT_EQ(step.count, 3u);
    ASSERT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_ADD_PHOTO_TO_BRISKEN});
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_RESULT),
              IStatisticsEventHandler::VAL_RESULT_SUCCESS);
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "3");
}

TEST_F(ControllerImportRenameTest, AnImportIntoAnAlbumLinksTheNewPhotosToIt)
{
    auto const album = AddAlbum("Trip");
    m_ui.state = BriskenState::ViewAlbum;

    auto const ids = Import(album.id, MakeFiles("import", 2));

    ASSERT_EQ(ids.size(), 2u);
    auto sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ChildIds(SystemID::AllPhotos), sorted);
    EXPECT_EQ(ChildIds(album.id), sorted);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), (Update{CheckStateReason::FilesAdded, ids}));
}

TEST_F(ControllerImportRenameTest, AnImportOnATagScreenTagsTheNewPhotos)
{
    auto const tag = m_controller->OnCreateNewTag(LaunchMode::Undefined, NewId(), "Sea", "");
    updates.clear();
    m_ui.state = BriskenState::ViewTag;

    auto const ids = Import(tag.id, MakeFiles("import", 2));

    ASSERT_EQ(ids.size(), 2u);
    auto sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ChildIds(SystemID::AllPhotos), sorted);
    for (auto const& id : ids)
        EXPECT_EQ(source->GetTags({id}), std::vector<QString>{tag.id});
    EXPECT_EQ(updates, (std::vector<Update>{{CheckStateReason::AddedToTag, ids}, {CheckStateReason::FilesAdded, ids}}));
}

TEST_F(ControllerImportRenameTest, AnEmptyImportAddsNothingAndCountsACancel)
{
    auto const ids = Import(SystemID::AllPhotos, {});

    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(ChildIds(SystemID::AllPhotos).empty());
    ASSERT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_ADD_PHOTO_TO_BRISKEN});
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_RESULT),
              IStatisticsEventHandler::VAL_RESULT_CANCEL);
}

TEST_F(ControllerImportRenameTest, DroppingOnAnAlbumOnlyLinksThePhotos)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    auto const album = AddAlbum("Trip");

    bus->addChildToParent(LaunchMode::Undefined, album.id, DataModel::ToIds(photos));

    auto expected = DataModel::ToIds(photos);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ChildIds(album.id), expected);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(statistics.events.empty());
}

TEST_F(ControllerImportRenameTest, AFewPhotosAreRenamedAtOnceAsOneUndoStep)
{
    auto const photos = RenamablePhotos(3);
    AcceptNumbering();

    bus->renameData(LaunchMode::ContextMenu, photos);

    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(IsRenameRunning());
    ExpectNumbered(photos);
    ExpectCachesReset(photos);
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Rename);
    EXPECT_EQ(step.target, IUndo::Target::Photo);
    EXPECT_EQ(step.count, 3u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_RENAME_ITEMS});
}

TEST_F(ControllerImportRenameTest, ACancelledRenameChangesNoFileButResetsTheCaches)
{
    auto const photos = RenamablePhotos(2);
    ControllerBrisken::SetRenameDialogRunner([](RenameDialog&) { return false; });

    bus->renameData(LaunchMode::ContextMenu, photos);

    for (auto const& photo : photos) {
        EXPECT_TRUE(QFile::exists(photo.path.toQString()));
        EXPECT_EQ(source->GetData(photo.id).path, photo.path);
    }
    ExpectCachesReset(photos);
    EXPECT_EQ(bus->beforeUpdates.size(), 1u);
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    EXPECT_TRUE(statistics.events.empty());
}

TEST_F(ControllerImportRenameTest, ARenameDropsTheCachedImagesOnce)
{
    auto const photos = RenamablePhotos(2);
    ControllerBrisken::SetRenameDialogRunner([](RenameDialog&) { return false; });
    std::vector<DataModels> cleaned;
    QObject::connect(m_controller.get(), &ControllerBrisken::cleanupCache,
                     [&](DataModels const& items) { cleaned.push_back(items); });

    bus->renameData(LaunchMode::ContextMenu, photos);

    ASSERT_EQ(cleaned.size(), 1u);
    EXPECT_EQ(cleaned[0].size(), photos.size());
    EXPECT_EQ(bus->cacheResets.size(), photos.size());
}

TEST_F(ControllerImportRenameTest, MoreThanFiveHundredPhotosAreRenamedOnTheWorker)
{
    auto const photos = RenamablePhotos(static_cast<int>(RENAME_DIRECT_LIMIT) + 20);
    AcceptNumbering();

    bus->renameData(LaunchMode::ContextMenu, photos);
    EXPECT_TRUE(IsRenameRunning());
    WaitForRename();

    ExpectNumbered(photos);
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Rename);
    EXPECT_EQ(step.target, IUndo::Target::Photo);
    EXPECT_EQ(step.count, photos.size());
    // Nothing is left open on the catalogue: another connection writes at once.
    EXPECT_NO_THROW(source->SetConstant("after-rename", "1"));
}

TEST_F(ControllerImportRenameTest, ALongRenameOnTheWorkerCommitsAsItGoes)
{
    auto const photos = RenamablePhotos(static_cast<int>(RENAME_DIRECT_LIMIT) + 20);
    AcceptNumbering();
    auto const renamedRows = [this] {
        auto reader = m_connection->Read("SELECT count(*) FROM data WHERE name GLOB '[0-9][0-9][0-9]'", false);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toInt() : -1;
    };

    bus->renameData(LaunchMode::ContextMenu, photos);
    int seenMidway = 0;
    bool started = false;
    // Another connection sees part of the run while it still goes on. A run not started yet (the worker
    // may not have taken it up on a loaded machine) has not ended either.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            bool const running = IsRenameRunning();
            auto const rows = renamedRows();
            started = started || running || rows > 0;
            if (running && rows > 0 && rows < static_cast<int>(photos.size()))
                seenMidway = rows;
            return seenMidway > 0 || (started && !running);
        },
        WAIT_MS));
    WaitForRename();

    EXPECT_GT(seenMidway, 0);
    EXPECT_EQ(renamedRows(), static_cast<int>(photos.size()));
}

TEST_F(ControllerImportRenameTest, UndoingARenameGivesTheFilesTheirNamesBack)
{
    auto const photos = RenamablePhotos(2);
    AcceptNumbering();
    bus->renameData(LaunchMode::ContextMenu, photos);
    UndoRelay relay(Undo());

    Undo()->UnDo();

    for (auto const& photo : photos) {
        EXPECT_TRUE(QFile::exists(photo.path.toQString())) << photo.path.utf8string();
        EXPECT_EQ(source->GetData(photo.id).path, photo.path);
        EXPECT_EQ(source->GetData(photo.id).date_time.toUTC(), Taken());
    }
}

// A rename killed after two of its three moves: the next start finds its journal, gives the two
// moved photos' rows their new files, leaves the third alone and makes the two moves one undo step,
// which gives the old names back.
TEST_F(ControllerImportRenameTest, AStartAfterAKilledRenameFinishesItFromItsJournal)
{
    auto const photos = RenamablePhotos(3);
    QString const journalPath = m_dir.File("data/Rename.journal");
    std::vector<QString> renamed;
    {
        RenameJournal journal(FromQString(journalPath));
        journal.Begin(0);
        for (int i = 0; i < 3; ++i) {
            renamed.push_back(m_dir.File(QString("rename/%1.jpg").arg(i + 1, 3, 10, QChar('0'))));
            journal.Add({photos[i].id.toStdString(), photos[i].path, photos[i].date_time, 0},
                        FromQString(renamed.back()));
            if (i < 2) {
                ASSERT_TRUE(QFile::rename(photos[i].path.toQString(), renamed.back()));
            }
        }
    }
    m_controller.reset();

    m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
    m_controller->CreateSource();

    EXPECT_FALSE(QFile::exists(journalPath));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(source->GetData(photos[i].id).path.toQString(), renamed[i]);
        EXPECT_EQ(source->GetData(photos[i].id).name, QFileInfo(renamed[i]).completeBaseName());
    }
    EXPECT_EQ(source->GetData(photos[2].id).path, photos[2].path);
    ASSERT_TRUE(Undo()->IsUndoEnabled());
    EXPECT_EQ(Undo()->GetUndoItem().action, IUndo::Action::Rename);
    EXPECT_EQ(Undo()->GetUndoItem().count, 2u);
    UndoRelay relay(Undo());
    Undo()->UnDo();
    for (auto const& photo : photos) {
        EXPECT_TRUE(QFile::exists(photo.path.toQString())) << photo.path.utf8string();
        EXPECT_EQ(source->GetData(photo.id).path, photo.path);
    }
    EXPECT_FALSE(Undo()->IsUndoEnabled());
}

// A killed rename whose first moved photo was deleted for good before the next start: that step is
// dropped with a warning, the other moved photos' rows follow their files, and the journal goes, so
// the next start has nothing left to finish.
TEST_F(ControllerImportRenameTest, AJournalStepOfAPhotoNoLongerCataloguedIsDroppedAndTheRestRollsForward)
{
    auto const photos = RenamablePhotos(3);
    QString const journalPath = m_dir.File("data/Rename.journal");
    std::vector<QString> renamed;
    {
        RenameJournal journal(FromQString(journalPath));
        journal.Begin(0);
        for (int i = 0; i < 3; ++i) {
            renamed.push_back(m_dir.File(QString("rename/%1.jpg").arg(i + 1, 3, 10, QChar('0'))));
            journal.Add({photos[i].id.toStdString(), photos[i].path, photos[i].date_time, 0},
                        FromQString(renamed.back()));
            ASSERT_TRUE(QFile::rename(photos[i].path.toQString(), renamed.back()));
        }
    }
    m_controller.reset();
    Retried([&] { source->DeleteDataPermanently({photos[0].id}); });
    ASSERT_EQ(Status(photos[0].id), 2);
    TestSupport::LogCapture log(google::GLOG_WARNING);

    m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
    m_controller->CreateSource();

    EXPECT_FALSE(QFile::exists(journalPath));
    EXPECT_TRUE(log.Contains("moves photo " + photos[0].id.toStdString())) << "the dropped step is told";
    EXPECT_FALSE(log.Contains("Cannot finish the batch rename"));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(source->GetData(photos[i].id).path.toQString(), renamed[i]);
        EXPECT_EQ(source->GetData(photos[i].id).name, QFileInfo(renamed[i]).completeBaseName());
    }
    ASSERT_TRUE(Undo()->IsUndoEnabled());
    EXPECT_EQ(Undo()->GetUndoItem().count, 2u);
}

struct PlaceCase {
    char const* label;
    bool recordsCarryPlaces; // an item read gives records without their places
};

class ControllerRenamePlaceTest : public ControllerImportRenameTest, public ::testing::WithParamInterface<PlaceCase> {};

// A renamed photo keeps its place, taken date, size and camera: only its name and path change.
TEST_P(ControllerRenamePlaceTest, ARenameChangesOnlyTheNamesAndPaths)
{
    DataModels photos = PlacedPhotos(5);
    auto const before = Catalogue();
    if (!GetParam().recordsCarryPlaces)
        for (auto& photo : photos)
            photo.geo = {};
    AcceptTextAfter("_trip");

    bus->renameData(LaunchMode::ContextMenu, photos);

    ExpectOnlyRenamed(before, photos);
}

INSTANTIATE_TEST_SUITE_P(Records, ControllerRenamePlaceTest,
                         ::testing::Values(PlaceCase{"WithTheirPlaces", true}, PlaceCase{"WithoutPlaces", false}),
                         [](auto const& info) { return std::string(info.param.label); });

// Hands a photo's record to the refresh of changed files, as a tile whose file watch fired does.
class RefreshRequester : public QObject {
    Q_OBJECT
public:
    RefreshRequester()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_UPDATE_REQUEST, this,
                                                SIGNAL(registerUpdateRequest(const DataModel&)), false);
    }

signals:
    void registerUpdateRequest(DataModel const& item);
};

// A tile still showing a photo's record from before the rename asks for a refresh of its file, which
// is gone; the refresh gives the record back unchanged, and the renamed row stays as the rename left it.
TEST_F(ControllerImportRenameTest, ARefreshOfARenamedPhotosOldFileLeavesItsRowOnTheRenamedFile)
{
    DataModels const photos = PlacedPhotos(3);
    AcceptTextAfter("_trip");
    bus->renameData(LaunchMode::ContextMenu, photos);
    auto const renamed = Catalogue();
    DataUpdateRecorder delivered;
    RefreshRequester tiles;

    for (auto const& photo : photos)
        emit tiles.registerUpdateRequest(photo);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.after.empty(); }, WAIT_MS));
    EXPECT_EQ(delivered.after.front().size(), photos.size());
    EXPECT_EQ(Catalogue(), renamed);
}

struct RuleCase {
    char const* label;
    int mode; // the dialog's rule: 0 text, 1 number, 2 date, 3 date and time
    int where; // 0 before, 1 after, 2 instead of the name
    char const* text;
};

class ControllerRenameRuleTest : public ControllerImportRenameTest, public ::testing::WithParamInterface<RuleCase> {};

// Whatever name the rule gives, the program's own host brings every photo's row to its file: the
// path names the renamed file, the name is its stem, and one undo gives the old names back.
TEST_P(ControllerRenameRuleTest, EveryRowFollowsItsFile)
{
    RuleCase const& rule = GetParam();
    auto const photos = RenamablePhotos(5);
    ControllerBrisken::SetRenameDialogRunner([&rule](RenameDialog& dialog) {
        dialog.findChild<QComboBox*>("cbMode")->setCurrentIndex(rule.mode);
        dialog.findChild<QComboBox*>("cbWhere")->setCurrentIndex(rule.where);
        dialog.findChild<QLineEdit*>("editText")->setText(rule.text);
        dialog.findChild<QLineEdit*>("editNumber")->setText("001");
        return true;
    });

    bus->renameData(LaunchMode::ContextMenu, photos);

    QStringList files;
    for (auto const& photo : photos) {
        auto const stored = source->GetData(photo.id);
        EXPECT_NE(stored.path, photo.path) << rule.label;
        EXPECT_TRUE(QFile::exists(stored.path.toQString())) << stored.path.utf8string();
        EXPECT_EQ(stored.name, QFileInfo(stored.path.toQString()).completeBaseName());
        files << stored.path.toQString();
    }
    files.removeDuplicates();
    EXPECT_EQ(files.size(), 5);
    UndoRelay relay(Undo());
    Undo()->UnDo();
    for (auto const& photo : photos)
        EXPECT_EQ(source->GetData(photo.id).path, photo.path);
}

INSTANTIATE_TEST_SUITE_P(Rules, ControllerRenameRuleTest,
                         ::testing::Values(RuleCase{"TextBefore", 0, 0, "Trip_"}, RuleCase{"TextAfter", 0, 1, "_x"},
                                           RuleCase{"DotAfter", 0, 1, "."},
                                           RuleCase{"TextInsteadCollides", 0, 2, "Rome"},
                                           RuleCase{"NumberInstead", 1, 2, ""}, RuleCase{"DateBefore", 2, 0, ""},
                                           RuleCase{"DateTimeInstead", 3, 2, ""}),
                         [](auto const& info) { return std::string(info.param.label); });

TEST_F(ControllerImportRenameTest, AnExportThroughTheBusCopiesThePhotos)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    QString const destination = m_dir.File("out");
    QDir().mkpath(destination);
    Gui::StandardDialogs::SetDirectoryAnswerProvider([destination](auto const&) { return destination; });
    bool revealed = false;
    FileExplorer::SetHandler([&revealed](QString const&, QStringList const&) { return revealed = true; });

    bus->exportData(LaunchMode::Undefined, DataModel::ToIds(photos));

    EXPECT_TRUE(QTest::qWaitFor([&revealed] { return revealed; }, WAIT_MS));
    EXPECT_TRUE(QFile::exists(QDir(destination).filePath("a.jpg")));
    EXPECT_TRUE(QFile::exists(QDir(destination).filePath("b.jpg")));
    FileExplorer::SetHandler({});
    Gui::StandardDialogs::SetDirectoryAnswerProvider({});
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ControllerImportRenameTest.moc"
