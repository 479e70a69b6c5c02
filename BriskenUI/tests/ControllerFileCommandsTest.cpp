/*
 * Checks what the controller does when a photo's file has moved, what it hands to the external
 * editor, and how it turns a duplicate search into list models. The lost-file tests store records
 * that name a vanished folder, usually show them in a grid, report one found file and then compare
 * the stored paths and the statistics event. Repairs from a known folder move are expected within
 * the call, while file reads and duplicate searches finish later, so those tests run the event
 * loop until a result arrives.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Model/ModelPreview.h"

#include "TestSupport/PhotoMaker.h"

#include <QSignalSpy>
#include <QTest>

namespace Kelvor::Brisken::Test {
namespace {

using Crestal::IStatisticsEventHandler;
using Found = IFileFinderHandler::Found;

constexpr unsigned SAME_FILE_ELSEWHERE = 14;

// Photos whose files left the folder "old" for the folder "new", shown in a grid of the controller.
class ControllerLostFileTest : public ControllerCommandsTest {
protected:
    // Writes the file under "new" but returns a record naming the same file under "old", which is
    // never written. Nothing is in the catalogue until the record goes through AddPhotos.
    DataModel Moved(QString const& name)
    {
        QDir().mkpath(m_dir.File("photos/new"));
        QFile file(m_dir.File("photos/new/" + name));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(17, 'x'));
        // The size 17 equals the bytes written above, so the record still fits the moved file in
        // name and size.
        return DataModel(name, NewId(), ItemType::Photo, FromQString(m_dir.File("photos/old/" + name)),
                         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), 17, {}, QDateTime());
    }

    ioPath NewPath(QString const& name) const { return FromQString(m_dir.File("photos/new/" + name)); }

    // The tests call this after AddPhotos, so the photos are catalogued before the grid is built.
    // The controller gets a plain pointer; m_grid stays the owner.
    void ShowGrid()
    {
        m_shared = MetaDataSource::Create(m_connection, m_quiet);
        SortCommand byName;
        byName.sortType = SortCommand::SortName;
        m_grid = std::make_unique<ModelPreview>(m_shared, SystemID::AllPhotos, 4, byName, false, nullptr);
        m_controller->SetModelPreview(m_grid.get(), SystemID::AllPhotos);
    }

    // The grid goes before the source it was built on, and both go before the base fixture is torn
    // down.
    void TearDown() override
    {
        m_grid.reset();
        m_shared.reset();
        ControllerCommandsTest::TearDown();
    }

    // Declared before m_grid, so that implicit destruction, which runs in reverse order, also
    // drops the grid first.
    std::shared_ptr<IDataSource> m_shared;
    std::unique_ptr<ModelPreview> m_grid;
};

TEST_F(ControllerLostFileTest, TheChosenFileAlsoRepairsTheOtherMissingPhotosOfTheGrid)
{
    auto const photos = AddPhotos({Moved("a.jpg"), Moved("b.jpg"), Photo("here.jpg")});
    ShowGrid();
    QSignalSpy repainted(m_grid.get(), &QAbstractItemModel::dataChanged);

    // Only a.jpg is reported. The move from "old" to "new" has to be derived from its two paths
    // and applied to b.jpg, while here.jpg, whose file exists, must keep its path.
    m_controller->OnLostFileFound(LaunchMode::Undefined, photos[0], Found{SAME_FILE_ELSEWHERE, NewPath("a.jpg")},
                                  false);

    EXPECT_EQ(source->GetData(photos[0].id).path, NewPath("a.jpg"));
    EXPECT_EQ(source->GetData(photos[1].id).path, NewPath("b.jpg"));
    EXPECT_EQ(source->GetData(photos[2].id).path, photos[2].path);
    EXPECT_GE(repainted.count(), 1);
    ASSERT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_SELECT_FOUND_PHOTO});
    // The two are a.jpg and b.jpg; here.jpg is not counted. The type is AUTO here, where the last
    // argument is false, and BROWSE in the next test, where it is true.
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "2");
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_SELECT_FOUND_PHOTO_TYPE),
              IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_AUTO);
}

TEST_F(ControllerLostFileTest, AnotherFileIsReadAgainBeforeItIsWritten)
{
    auto const photos = AddPhotos({Moved("a.jpg")});
    // Replaces the 17 filler bytes with a real image, so the worker can decode it and its size no
    // longer matches the record.
    TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), NewPath("a.jpg").toQString());
    ShowGrid();
    QSignalSpy reread(m_controller.get(), &ControllerBrisken::registerUpdateRequest);

    m_controller->OnLostFileFound(LaunchMode::Undefined, photos[0], Found{8, NewPath("a.jpg")}, true);

    // No event loop has run since the call, so the request must have been emitted inside it.
    ASSERT_EQ(reread.count(), 1);
    EXPECT_EQ(reread.at(0).at(0).value<DataModel>().path, NewPath("a.jpg"));
    EXPECT_EQ(source->GetData(photos[0].id).path, photos[0].path) << "not before the file was read";
    // The file-update worker reads it and the record is written from what it read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return source->GetData(photos[0].id).path == NewPath("a.jpg"); }, 30000));
    // Shows that the size was taken from the file, not carried over from the old record's 17.
    EXPECT_EQ(source->GetData(photos[0].id).file_size,
              static_cast<unsigned long long>(QFileInfo(NewPath("a.jpg").toQString()).size()));
    // The chosen photo is left to the file read, so no record counts as repaired by the call.
    EXPECT_EQ(statistics.events.at(0).second.at(IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "0");
    EXPECT_EQ(statistics.events.at(0).second.at(IStatisticsEventHandler::KEY_SELECT_FOUND_PHOTO_TYPE),
              IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_BROWSE);
}

TEST_F(ControllerLostFileTest, AFileThatAnotherRecordHasIsNotTakenTwice)
{
    auto const photos = AddPhotos({Moved("a.jpg"), Moved("b.jpg")});
    // This record already names new/b.jpg, the very path the folder move would give the missing
    // b.jpg.
    DataModel const owner("b", NewId(), ItemType::Photo, NewPath("b.jpg"), QDateTime(QDate(2021, 3, 4), QTime()), 17,
                          {}, QDateTime());
    AddPhotos({owner});
    ShowGrid();

    m_controller->OnLostFileFound(LaunchMode::Undefined, photos[0], Found{SAME_FILE_ELSEWHERE, NewPath("a.jpg")},
                                  false);

    EXPECT_EQ(source->GetData(photos[0].id).path, NewPath("a.jpg"));
    // Taking the new path would leave two records naming one file, so this photo stays missing.
    EXPECT_EQ(source->GetData(photos[1].id).path, photos[1].path);
}

TEST_F(ControllerLostFileTest, WithoutAGridOnlyTheFolderPairIsKept)
{
    auto const photos = AddPhotos({Moved("a.jpg")});

    // ShowGrid was not called, so even the clicked photo's record stays as it was, though the
    // event is still sent.
    m_controller->OnLostFileFound(LaunchMode::Undefined, photos[0], Found{SAME_FILE_ELSEWHERE, NewPath("a.jpg")},
                                  false);

    EXPECT_EQ(source->GetData(photos[0].id).path, photos[0].path);
    EXPECT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_SELECT_FOUND_PHOTO});
}

TEST_F(ControllerLostFileTest, TheEditorGetsTheGridWhenOnlyTheClickedPhotoWouldGo)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Moved("c.jpg")});
    QSignalSpy handed(m_controller.get(), &ControllerBrisken::openWithEditor);

    // The first request comes before the grid exists and the second after it, so one test covers
    // both cases.
    bus->openWithMarbleo(LaunchMode::ContextMenu, photos[0]);
    ShowGrid();
    bus->openWithMarbleo(LaunchMode::ContextMenu, photos[1]);

    ASSERT_EQ(handed.count(), 2);
    // The signal carries the launch mode, the list of paths and the clicked photo's path, in that
    // order.
    EXPECT_EQ(handed.at(0).at(1).toStringList(), QStringList{photos[0].path.toQString()}) << "no grid";
    EXPECT_EQ(handed.at(0).at(2).toString(), photos[0].path.toQString());
    auto const all = handed.at(1).at(1).toStringList();
    // The grid holds three photos, but c.jpg's record names a missing file, which leaves a.jpg and
    // b.jpg.
    EXPECT_EQ(all.size(), 2) << "the grid's photos whose files exist";
    EXPECT_TRUE(all.contains(photos[0].path.toQString()));
    EXPECT_EQ(handed.at(1).at(2).toString(), photos[1].path.toQString());
    EXPECT_EQ(handed.at(1).at(0).toInt(), static_cast<int>(LaunchMode::ContextMenu));
}

using ControllerDuplicatesTest = ControllerCommandsTest;

TEST_F(ControllerDuplicatesTest, EveryGroupOfTwinsGetsADuplicateModelOfTheFactory)
{
    // Photo() files all hold the same bytes; the other one differs in size and content.
    auto const twins = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    QDir().mkpath(m_dir.File("other"));
    TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), m_dir.File("other/c.jpg"));
    DataModel const other("c", NewId(), ItemType::Photo, FromQString(m_dir.File("other/c.jpg")), QDateTime(),
                          static_cast<unsigned long long>(QFileInfo(m_dir.File("other/c.jpg")).size()), {},
                          QDateTime());
    AddPhotos({other});
    QObject dialog;
    std::vector<QAbstractListModel*> models;
    bool done = false;

    // b.jpg is deliberately not passed in: the search must find it in the catalogue as the twin of
    // a.jpg. c.jpg has no twin and so adds no model.
    m_controller->FindDuplicateModels({twins[0], other}, nullptr, &dialog,
                                      [&](std::vector<QAbstractListModel*>&& made) {
                                          models = std::move(made);
                                          done = true;
                                      });

    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 30000));
    ASSERT_EQ(models.size(), 1u);
    // The dialog given to the search owns the models, which are deleted with it.
    EXPECT_EQ(models[0]->parent(), &dialog);
    EXPECT_EQ(models[0]->rowCount(), 2);
}

TEST_F(ControllerDuplicatesTest, ASearchWithoutTwinsGivesNoModel)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    QObject dialog;
    bool done = false;
    // Starts at 1 so that the 0 expected below can only come from the callback.
    std::size_t count = 1;

    m_controller->FindDuplicateModels(photos, nullptr, &dialog, [&](std::vector<QAbstractListModel*>&& made) {
        count = made.size();
        done = true;
    });

    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 30000));
    EXPECT_EQ(count, 0u);
}

} // namespace
} // namespace Kelvor::Brisken::Test
