#include "WorkspaceFixture.h"

#include "AnalysisStandIns.h"
#include "KeptUpgrades.h"

#include "BriskenUI/Engine/Application/StartPrepare.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "Velmora/ApplicationDir.h"

#include "TestSupport/SqlStatements.h"

#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"
#include "DataBase/ISQLWriter.h"

#include <QElapsedTimer>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <functional>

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
QStringList const TABLES = {"kept_count", "name_key_queue", "quality_score_turn_beside_dark"};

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

// Photos p000001 … in All photos, in the transaction.
void AddPhotos(Ambrel::ISQLTransaction& transaction, int photos)
{
    auto const run = [&transaction](QString const& statement) { transaction.Write(statement)->Exec({}); };
    run(QString("INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT printf('p%06d', i), "
                "printf('IMG_%06d.jpg', i), printf('img_%06d.jpg', i), 0, printf('/photos/IMG_%06d.jpg', i), "
                "printf('2021-03-%02d 05:06:07', i % 28 + 1), 10 FROM n")
            .arg(photos));
    run("INSERT INTO child (id, child, num) SELECT '" + SystemID::AllPhotos +
        "', id, rowid FROM data WHERE type = 0 AND id LIKE 'p%'");
}

// Takes its note of the catalogue at the first paint of the grid with rows.
class PaintProbe : public QObject {
public:
    PaintProbe(QListView* view, std::function<void()> note) : QObject(view), m_view(view), m_note(std::move(note))
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted && m_view->model() && m_view->model()->rowCount() > 0) {
            painted = true;
            m_note();
        }
        return QObject::eventFilter(watched, event);
    }

    bool painted = false;

private:
    QListView* m_view;
    std::function<void()> m_note;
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
        MakeCatalogue();
        WorkspaceFixture::SetUp();
    }

    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 30000));
        WorkspaceFixture::TearDown();
    }

    virtual void MakeCatalogue()
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: oldest shape");
        auto const run = [&transaction](QString const& statement) { transaction->Write(statement)->Exec({}); };
        AddPhotos(*transaction, PHOTOS);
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
    int atPaint = -1;
    auto* probe = new PaintProbe(view, [&] { atPaint = LaterObjectsIn(*viewer); });
    ClickTree(SystemID::AllPhotos);
    workspace->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->painted; }, 30000)) << "the grid painted";
    EXPECT_EQ(atPaint, 0) << "no upgrade wrote before the first paint";

    ASSERT_TRUE(QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 60000));
    EXPECT_EQ(LaterObjectsIn(*viewer), LaterObjects().size());
    EXPECT_EQ(Count(*viewer, "SELECT count(*) FROM data_attr WHERE id_attr = 6"), 0);
    EXPECT_EQ(Count(*viewer, "SELECT count(*) FROM process_queue WHERE value & 34 = 34"), PHOTOS);
    EXPECT_EQ(Count(*viewer, "SELECT n FROM kept_count WHERE id = '" + SystemID::AllPhotos + "'"), PHOTOS);
}

QString const SIGNATURE_VERSION = QStringLiteral("similar_signature_version");

// The longest the GUI thread waits, while it is watched, between two turns of its event loop and in
// one read of the catalogue through the controller, which it makes at every turn. (Its reads wait for
// the program's other threads only: another connection's would also wait for the file's lock.)
class GuiWaitWatch {
public:
    explicit GuiWaitWatch(ControllerBrisken& controller)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &controller] {
            qint64 const before = m_clock.elapsed();
            controller.GetSourceConstant(SIGNATURE_VERSION);
            qint64 const after = m_clock.elapsed();
            longestRead = std::max(longestRead, after - before);
            longestTurn = std::max(longestTurn, before - m_last);
            m_last = after;
        });
        m_clock.start();
        m_timer.start();
    }

    qint64 longestRead = 0;
    qint64 longestTurn = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

// A large catalogue of this version's shape, no upgrade pending, whose photos were all grouped, four to
// a group, by a signature of an earlier version that it does not name. Once the analysis models have
// been found, the groups are dropped and every photo is queued again for its vector, in short parts
// off the GUI thread, without waiting for a paint; the analysis starts after that.
class SignatureVersionTest : public StartUpgradesTest {
protected:
    // A tagger, so that the analysis reads a first batch only, as the program's does, rather than every
    // entry of the queue for want of one.
    static void SetUpTestSuite() { LoadAnalysisStandIns(); }

    static constexpr int GROUPED = 40000;
    static constexpr int PER_GROUP = 4;

    void MakeCatalogue() override
    {
        auto connection = CreateDBConnection();
        auto transaction = connection->StartTransaction("test: groups of an earlier signature");
        auto const run = [&transaction](QString const& statement) { transaction->Write(statement)->Exec({}); };
        AddPhotos(*transaction, GROUPED);
        for (auto const& statement : TestSupport::GroupedUnderAnEarlierSignature(GROUPED, PER_GROUP))
            run(statement);
        transaction->Commit();
    }

    static QString ShippedVersion()
    {
        return QString::fromStdString(ProcessDataManager::SimilarityVersion(
            (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string()));
    }

    void ExpectRegrouped(Ambrel::IDataBaseConnection& viewer)
    {
        EXPECT_EQ(Count(viewer, "SELECT count(*) FROM l_similar_photo_cluster"), 0);
        EXPECT_EQ(Count(viewer, "SELECT count(*) FROM similar_photo_cluster"), 0);
        EXPECT_EQ(Count(viewer, "SELECT count(*) FROM process_queue WHERE value & 10 = 10 AND id LIKE 'p%'"), GROUPED);
    }
};

// The window is shown at once: its first grid paints, and the GUI thread waits for the catalogue no
// longer than one short part of the regrouping at a time, which may run beside the paint.
TEST_F(SignatureVersionTest, TheFirstGridPaintsAndTheGuiReadsWhileTheGroupsAreDroppedInParts)
{
    auto viewer = OpenCatalogueConnection(DataFolder(), "StartUpgradesView");
    for (auto const& upgrade : StartUpgrades::List())
        ASSERT_FALSE(upgrade.pending(*viewer)) << upgrade.name;
    auto* view = ui->GetPreviewPage()->GetViewWidget();
    auto* probe = new PaintProbe(view, [] {});
    GuiWaitWatch watch(*controller);
    ClickTree(SystemID::AllPhotos);
    workspace->show();
    QString const version = ShippedVersion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->GetSourceConstant(SIGNATURE_VERSION) == version; }, 120000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->painted; }, 30000)) << "the grid painted";
    EXPECT_LT(watch.longestRead, 100) << "the GUI thread waited " << watch.longestRead << " ms for one read";
    // Paints included.
    EXPECT_LT(watch.longestTurn, 1000) << "the GUI thread did not turn for " << watch.longestTurn << " ms";
    ExpectRegrouped(*viewer);
}

// A controller whose window is never shown (no grid paints): the regrouping waits for no paint and
// keeps nothing for the first paint, and the GUI thread turns as often while it runs.
TEST_F(SignatureVersionTest, WithoutAWindowTheGroupsAreDroppedAtOnceOffTheGuiThread)
{
    auto viewer = OpenCatalogueConnection(DataFolder(), "StartUpgradesView");
    GuiWaitWatch watch(*controller);
    bool kept = false;
    QString const version = ShippedVersion();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            kept = kept || StartUpgrades::Busy();
            return controller->GetSourceConstant(SIGNATURE_VERSION) == version;
        },
        120000));
    EXPECT_FALSE(kept) << "the regrouping was kept for a paint";
    EXPECT_LT(watch.longestTurn, 250) << "the GUI thread did not turn for " << watch.longestTurn << " ms";
    EXPECT_LT(watch.longestRead, 100) << "the GUI thread waited " << watch.longestRead << " ms for one read";
    ExpectRegrouped(*viewer);
}

} // namespace
} // namespace Kelvor::Brisken::Test
