#include "WorkspaceFixture.h"

#include "KeptUpgrades.h"

#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"
#include "DataBase/ISQLWriter.h"

#include <QListView>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int PHOTOS = 20000;

// What later versions added beside the schema, which a catalogue of the oldest shape lacks.
QStringList const SEARCH_INDEXES = {"data_geo_id_deleted_index",    "child_child_id_index",
                                    "data_not_live_index",          "data_date_time_index",
                                    "data_date_time_id_index",      "data_import_time_index",
                                    "data_odd_import_time_index",   "data_folder_time_path_id_index",
                                    "data_time_of_day_path_index",  "data_id_name_index",
                                    "data_name_order_index",        "data_name_out_of_order_index",
                                    "data_extension_index",         "data_attr_value_index",
                                    "data_attr_archive_time_index", "l_similar_photo_cluster_cluster_index"};
QStringList const KEPT_COUNT_TRIGGERS = {"kept_count_on_add_member",  "kept_count_on_remove_member",
                                         "kept_count_on_move_member", "kept_count_on_add_item",
                                         "kept_count_on_remove_item", "kept_count_on_item_deleted_status",
                                         "kept_count_on_item_type"};
QStringList const NAME_KEY_TRIGGERS = {"name_key_on_add_item", "name_key_on_rename_item"};
QStringList const TABLES = {"kept_count", "name_key_queue", "quality_score_noise_kept_by_compression"};

QStringList LaterObjects()
{
    return SEARCH_INDEXES + KEPT_COUNT_TRIGGERS + NAME_KEY_TRIGGERS + TABLES;
}

int Count(Ambrel::IDataBaseConnection& connection, QString const& statement)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    return reader->Next() ? reader->Value(0).toInt() : -1;
}

int LaterObjectsIn(Ambrel::IDataBaseConnection& connection)
{
    return Count(connection,
                 "SELECT count(*) FROM sqlite_master WHERE name IN ('" + LaterObjects().join("', '") + "')");
}

// Notes, at the first paint of the grid with rows, how many of the later objects the catalogue holds.
class PaintProbe : public QObject {
public:
    PaintProbe(QListView* view, Ambrel::IDataBaseConnection& connection)
        : QObject(view), m_view(view), m_connection(connection)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && atPaint < 0 && m_view->model() && m_view->model()->rowCount() > 0)
            atPaint = LaterObjectsIn(m_connection);
        return QObject::eventFilter(watched, event);
    }

    int atPaint = -1;

private:
    QListView* m_view;
    Ambrel::IDataBaseConnection& m_connection;
};

// A large catalogue of the oldest shape, every upgrade pending at once, with quality scores of the
// earlier meaning, opened by the real workspace: its first grid paints before any upgrade has written,
// and afterwards every upgrade has run.
class StartUpgradesTest : public WorkspaceFixture {
protected:
    void SetUp() override
    {
        qputenv("BRISKEN_DATA_DIR", DataFolder().toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        MakeOldestShape();
        WorkspaceFixture::SetUp();
    }

    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 30000));
        WorkspaceFixture::TearDown();
    }

    void MakeOldestShape()
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: oldest shape");
        auto const run = [&transaction](QString const& statement) { transaction->Write(statement)->Exec({}); };
        run(QString("INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) WITH RECURSIVE n(i) AS "
                    "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT printf('p%06d', i), "
                    "printf('IMG_%06d.jpg', i), printf('img_%06d.jpg', i), 0, printf('/photos/IMG_%06d.jpg', i), "
                    "printf('2021-03-%02d 05:06:07', i % 28 + 1), 10 FROM n")
                .arg(PHOTOS));
        run("INSERT INTO child (id, child, num) SELECT '" + SystemID::AllPhotos +
            "', id, rowid FROM data WHERE type = 0 AND id LIKE 'p%'");
        run("INSERT INTO data_attr (id_data, id_attr, value) SELECT id, 6, '0.9' FROM data WHERE id LIKE 'p%'");
        run("DELETE FROM process_queue");
        for (auto const& index : SEARCH_INDEXES)
            run("DROP INDEX IF EXISTS " + index);
        for (auto const& trigger : KEPT_COUNT_TRIGGERS + NAME_KEY_TRIGGERS)
            run("DROP TRIGGER IF EXISTS " + trigger);
        for (auto const& table : TABLES)
            run("DROP TABLE IF EXISTS " + table);
        transaction->Commit();
        ASSERT_EQ(LaterObjectsIn(*connection), 0);
    }
};

TEST_F(StartUpgradesTest, TheFirstGridPaintsBeforeAnyUpgradeWritesAndEveryUpgradeRunsAfterIt)
{
    auto viewer = OpenCatalogueConnection(DataFolder(), "StartUpgradesView");
    auto* view = ui->GetPreviewPage()->GetViewWidget();
    auto* probe = new PaintProbe(view, *viewer);
    view->viewport()->installEventFilter(probe);
    ClickTree(SystemID::AllPhotos);
    workspace->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->atPaint >= 0; }, 30000)) << "the grid painted";
    EXPECT_EQ(probe->atPaint, 0) << "no upgrade wrote before the first paint";

    ASSERT_TRUE(QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 60000));
    EXPECT_EQ(LaterObjectsIn(*viewer), LaterObjects().size());
    EXPECT_EQ(Count(*viewer, "SELECT count(*) FROM data_attr WHERE id_attr = 6"), 0);
    EXPECT_EQ(Count(*viewer, "SELECT count(*) FROM process_queue WHERE value & 34 = 34"), PHOTOS);
    EXPECT_EQ(Count(*viewer, "SELECT n FROM kept_count WHERE id = '" + SystemID::AllPhotos + "'"), PHOTOS);
}

} // namespace
} // namespace Kelvor::Brisken::Test
