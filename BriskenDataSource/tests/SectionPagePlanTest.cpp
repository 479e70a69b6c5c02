/*
 * Reads pages of a photo section in the orders of PLAN_CASES, then asks SQLite for the plan of the
 * statements that each read ran and checks that they use the intended indexes. RecordingConnection
 * stands between the page reader and the catalogue and notes the statements; PlansOfPage pairs
 * each one with its plan; Faults holds the pairs against a list of Expected entries and returns
 * what does not match. The parameterised test goes through the orders, and the plain tests cover
 * the check itself, the cluster pages and a refused key. The recorder's list must be cleared
 * before each page, or the statements of earlier pages would be judged again.
 */
#include "DataSourceFixture.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataImpl/SimilarDataImpl.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/DateText.h"

#include "Velmora/RefCount.h"

#include <QRegularExpression>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// A statement run through the recorder, with the values of its first run.
struct RunStatement {
    // The exact SQL given to Read, which Faults searches for the pieces named in Expected and
    // which PlanOf puts behind EXPLAIN QUERY PLAN.
    QString text;
    QueryParameters parameters;
};

// The catalogue's connection, keeping every statement that a read runs through it.
class RecordingConnection : public RefCounted<IDataBaseConnection> {
public:
    explicit RecordingConnection(SP<IDataBaseConnection> inner) : m_inner(std::move(inner)) {}

    // Passed through without being noted: what runs inside a transaction object does not reach
    // `runs`, only what goes through Read.
    std::unique_ptr<Ambrel::ISQLTransaction> StartTransaction(std::string const& name) override
    {
        return m_inner->StartTransaction(name);
    }

    std::unique_ptr<Ambrel::ISQLReader> Read(QString const& statement, bool forwardOnly) const override
    {
        // Nothing is noted here yet. The statement is copied into the wrapper and enters `runs`
        // when the wrapper's Exec is called, so a reader that is prepared but not executed leaves
        // no entry.
        return std::make_unique<Reader>(m_inner->Read(statement, forwardOnly), statement, runs);
    }

    void EnqueueTableForDrop(QString const& table) override { m_inner->EnqueueTableForDrop(table); }
    bool IsWanted() const override { return m_inner->IsWanted(); }

    // Mutable because Read is const while the readers it hands out append to this list. Tests
    // clear it between pages.
    mutable std::vector<RunStatement> runs;

private:
    // Owns the real reader and forwards each call to it. It holds a reference to the connection's
    // `runs`, so it must not outlive the RecordingConnection that made it.
    class Reader : public Ambrel::ISQLReader {
    public:
        Reader(std::unique_ptr<Ambrel::ISQLReader> inner, QString statement, std::vector<RunStatement>& runs)
            : m_inner(std::move(inner)), m_statement(std::move(statement)), m_runs(runs)
        {}
        ISQLReader& Exec(QueryParameters const& parameters) override
        {
            // Only a repeat directly after the same text is dropped: A, A, B, A is kept as A, B,
            // A. A statement executed in a loop with changing values thus appears once, with the
            // values of its first round.
            if (m_runs.empty() || m_runs.back().text != m_statement)
                m_runs.push_back({m_statement, parameters});
            m_inner->Exec(parameters);
            return *this;
        }
        bool Next() override { return m_inner->Next(); }
        QVariant Value(int column) const override { return m_inner->Value(column); }
        int IndexOf(QString const& column, bool mustExist) const override
        {
            return m_inner->IndexOf(column, mustExist);
        }
        QString Text(int column) const override { return m_inner->Text(column); }
        bool Utf8(int column, std::string& text) const override { return m_inner->Utf8(column, text); }
        qlonglong Integer(int column) const override { return m_inner->Integer(column); }

    private:
        std::unique_ptr<Ambrel::ISQLReader> m_inner;
        QString m_statement;
        std::vector<RunStatement>& m_runs;
    };

    SP<IDataBaseConnection> m_inner;
};

// The engine's plan of a statement as it was run: one line per step, its detail column.
QStringList PlanOf(IDataBaseConnection const& connection, RunStatement const& run)
{
    // The plan is asked with the same parameters bound, so the statement is explained in the form
    // in which it ran. Column 3 of the answer is the detail text, such as a SEARCH or SCAN line.
    auto reader = connection.Read(QStringLiteral("EXPLAIN QUERY PLAN ") + run.text, true);
    reader->Exec(run.parameters);
    QStringList lines;
    while (reader->Next())
        lines << reader->Value(3).toString();
    return lines;
}

// A catalogue whose All photos has every kind of key the page orders read: most photos on one day,
// in one folder, of one format and camera, and the rest spread over others, with and without a
// place, an import time and a taken time; a few archived with archive times.
class SectionPagePlanTest : public DataSourceFixture {
protected:
    // The fixture's own SetUp must come first, as it provides the connection and the source used
    // here. Photos 0 to 119 form the large group and 120 to 159 the spread. Photo 121, for
    // example, is other1/IMG_121.png without a place, taken on 3 May at 09:01.
    void SetUp() override
    {
        DataSourceFixture::SetUp();
        DatabaseArtifact::EnsureSearchIndexes(*connection);
        DataModels photos;
        for (int i = 0; i < 160; ++i) {
            bool const most = i < 120;
            QString const folder = most ? QStringLiteral("main") : QStringLiteral("other%1").arg(i % 4);
            QString const extension = most ? QStringLiteral("jpg") : (i % 2 ? QStringLiteral("png") : "heic");
            DataModel photo =
                Photo(QStringLiteral("%1/IMG_%2.%3").arg(folder).arg(i).arg(extension), i % 3 == 0 ? BERLIN : 0);
            photo.date_time = QDateTime(QDate(2022, 5, most ? 1 : 2 + i % 5), QTime(8 + i % 10, i % 60));
            photos.push_back(photo);
        }
        source->AddDataToParent(SystemID::AllPhotos, photos, {});
        for (std::size_t i = 0; i < photos.size(); ++i) {
            bool const most = i < 120;
            // The 120 photos of the large group share 20 January, the newest import day, and the
            // others fall on 11 to 14 January. An import order with the newest day first therefore
            // begins inside a day far larger than a page of 4.
            QDateTime const imported(QDate(2023, 1, most ? 20 : 11 + static_cast<int>(i) % 4), QTime(10, 0), Qt::UTC);
            RunSql(*connection, "UPDATE data SET import_time = :t WHERE id = :id",
                   {{":t", Ambrel::DateText::ToText(imported)}, {":id", photos[i].id}});
            RunSql(*connection, "INSERT OR REPLACE INTO data_attr(id_data, id_attr, value) VALUES(:id, 4, :model)",
                   {{":id", photos[i].id}, {":model", most ? QString("Camera A") : QString("Camera %1").arg(i % 3)}});
        }
        // Photos 140 to 143 lose their taken time. They lie outside both the large group and the
        // archived photos, so the live part of the section has undated rows as well.
        for (int i = 0; i < 4; ++i)
            RunSql(*connection, "UPDATE data SET date_time = NULL WHERE id = :id", {{":id", photos[140 + i].id}});
        std::vector<QString> archived;
        // Photos 150 to 157 go to the archive, which leaves 152 live; OrderOf gives that number as
        // sectionCount, so the two must change together.
        for (int i = 0; i < 8; ++i)
            archived.push_back(photos[150 + i].id);
        source->DeleteData(archived);
        // The update relies on the archiving above having written attribute 3; without such a row
        // it would change nothing. The eight photos share three days: three on 1 February, three
        // on 2 February and two on 3 February, so several archive times tie.
        for (int i = 0; i < 8; ++i)
            RunSql(*connection, "UPDATE data_attr SET value = :v WHERE id_data = :id AND id_attr = 3",
                   {{":v", QString("2024-02-0%1 10:00:00").arg(1 + i % 3)}, {":id", archived[i]}});
        // Made last, around the filled catalogue. The source keeps using the plain connection, so
        // only reads that a test sends through the recorder are noted.
        recorder = SP<RecordingConnection>(new RecordingConnection(connection));
    }

    // The statements that reading the page runs, each with its plan.
    std::vector<std::pair<RunStatement, QStringList>> PlansOfPage(QString const& section, bool archive,
                                                                  QString const& before, int size,
                                                                  SectionPageOrder const& order, SectionPage& page)
    {
        recorder->runs.clear();
        // `before` may be a reference to page.next of the very page being replaced, as in the loop
        // over the next pages. That works because Read has returned before the assignment, and
        // `before` is not used after it.
        page = SectionPageReader(*recorder, 1).Read(section, archive, before, size, order);
        std::vector<std::pair<RunStatement, QStringList>> plans;
        // The plans are asked on the plain connection. Asked through the recorder, each EXPLAIN
        // would be appended to the list being iterated and could invalidate the loop's iterators.
        for (RunStatement const& run : recorder->runs)
            plans.emplace_back(run, PlanOf(*connection, run));
        return plans;
    }

    SP<RecordingConnection> recorder;
};

// A statement of a page read, known by a piece of its text, and the index it must be found from.
// `walked`: it reads in the order of the index, with no sort of its rows; `upToId`: the index holds
// every key of its order but the id, which the engine sorts only among equal keys.
struct Expected {
    // A literal piece of the SQL, matched with its case. Each statement that contains it has to
    // meet the expectation, not just the first.
    char const* statement;
    // The name goes unescaped into a regular expression, so it has to consist of plain word
    // characters.
    char const* index;
    bool walked = true;
    bool upToId = false;
};

// What is wrong with the plans of a page's statements: an expected statement missing or found
// otherwise than from its index, a walked one sorting its rows, or any walking every item.
QStringList Faults(IDataBaseConnection const& connection,
                   std::vector<std::pair<RunStatement, QStringList>> const& plans,
                   std::vector<Expected> const& expected)
{
    // An empty list means that the plans are as expected. Faults are gathered instead of stopping
    // at the first, so one failure shows all deviations of a page.
    QStringList faults;
    // This pass covers all statements, expected or not. The comparison is with the whole line, so
    // a bare "SCAN d" is a fault while a scan that goes on with "USING INDEX" and a name is not.
    for (auto const& [run, plan] : plans)
        for (QString const& line : plan)
            if (line == QLatin1String("SCAN d") || line == QLatin1String("SCAN data"))
                faults << QStringLiteral("walks every item: ") + run.text.left(200);
    for (Expected const& want : expected) {
        bool found = false;
        for (auto const& [run, plan] : plans) {
            if (!run.text.contains(QLatin1String(want.statement)))
                continue;
            found = true;
            QString const text = plan.join(QLatin1Char('\n'));
            // The closing \b keeps an index from being taken for a longer name that begins alike:
            // sqlite_autoindex_child_1 does not match sqlite_autoindex_child_10. One matching line
            // anywhere in the plan is enough.
            QRegularExpression const uses(QStringLiteral("USING (COVERING )?INDEX %1\\b").arg(want.index));
            if (!text.contains(uses))
                faults << QStringLiteral("not from %1: %2\n%3").arg(want.index, run.text.left(300), text);
            // This looks for the line of a full sort. When SQLite sorts only the later terms of
            // the order, its line is worded differently and passes here; upToId then decides how
            // much may be sorted.
            if (want.walked && plan.contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")))
                faults << QStringLiteral("sorted: %1\n%2").arg(run.text.left(300), text);
            // The statement is planned again with the id taken out of its ORDER BY. If a temporary
            // B-tree remains, the engine was sorting by more than the id. The replacement needs
            // the text ", d.id LIMIT" exactly; with other spacing the statement would be planned
            // unchanged and its sort by id reported.
            if (want.upToId) {
                RunStatement withoutId = run;
                withoutId.text.replace(QStringLiteral(", d.id LIMIT"), QStringLiteral(" LIMIT"));
                QString const without = PlanOf(connection, withoutId).join(QLatin1Char('\n'));
                if (without.contains(QLatin1String("TEMP B-TREE")))
                    faults << QStringLiteral("sorted beyond the ids: %1\n%2").arg(run.text.left(300), without);
            }
        }
        // An expectation that matches no statement is a fault too, so a reworded query cannot make
        // its check pass unnoticed.
        if (!found)
            faults << QStringLiteral("no statement with: ") + want.statement;
    }
    return faults;
}

// A page order, the statements of its first page and those of the pages after it.
struct PlanCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    char const* label;
    SectionPageOrder::Key key;
    // For the taken day, true is the newest day first. The cases labelled Forward pass false.
    bool direction0;
    std::vector<Expected> first;
    // Checked against the pages after the first taken together, so a statement that runs on just
    // one of them still satisfies its entry.
    std::vector<Expected> next;
};

// The statements by which the orders walk their indexes.
constexpr char const* TAKEN_WALK = "ORDER BY d.date_time DESC";
// These pieces must follow the wording of the reader's SQL. When a statement is reworded, Faults
// reports "no statement with" and the piece has to be adapted here.
constexpr char const* PLAIN_WALK = "PATH_TYPE";
constexpr char const* LAST_PATH = "SELECT typeof(coalesce(path, ''))";
constexpr char const* NEXT_IMPORT = "ORDER BY d.import_time DESC LIMIT 1";
constexpr char const* DISTINCT_VALUES = "SELECT CAST(v AS BLOB)";
constexpr char const* ARCHIVE_TIME = "a.value = :archive_time";

// An entry of just a piece and an index takes the defaults: no full sort allowed. A third value of
// false accepts a sort, as for one import day read forward by its start and end. The values true,
// true ask for a walk along the index in which ids alone are sorted among equal keys.
std::vector<PlanCase> const PLAN_CASES = {
    {"TakenDay",
     SectionPageOrder::TakenDay,
     true,
     {{TAKEN_WALK, "data_date_time_id_index"}, {"date_time < '0-'", "data_date_time_index"}},
     {{TAKEN_WALK, "data_date_time_index"}}},
    {"TakenDayForward",
     SectionPageOrder::TakenDay,
     false,
     {{"LIMIT 1 OFFSET :offset", "data_date_time_id_index"}, {"d.date_time < :bound", "data_date_time_index"}},
     {{"LIMIT 1 OFFSET :offset", "data_date_time_id_index"}, {"d.date_time < :bound", "data_date_time_index"}}},
    {"ImportDay",
     SectionPageOrder::ImportDay,
     true,
     {{NEXT_IMPORT, "data_import_time_index"},
      {PLAIN_WALK, "data_time_of_day_path_index", true, true},
      {LAST_PATH, "data_time_of_day_path_index"}},
     {{PLAIN_WALK, "data_time_of_day_path_index", true, true}}},
    {"ImportDayForward",
     SectionPageOrder::ImportDay,
     false,
     {{"ORDER BY d.import_time ASC LIMIT 1", "data_import_time_index"},
      {"d.import_time >= :day_start AND d.import_time < :day_end", "data_import_time_index", false}},
     {{"d.import_time >= :day_start AND d.import_time < :day_end", "data_import_time_index", false}}},
    {"Folder",
     SectionPageOrder::Folder,
     true,
     {{DISTINCT_VALUES, "data_folder_time_path_id_index"}, {"SELECT count(*)", "data_folder_time_path_id_index"}},
     {{DISTINCT_VALUES, "data_folder_time_path_id_index"}, {"TIME_OF_DAY", "data_folder_time_path_id_index", false}}},
    {"Format",
     SectionPageOrder::Format,
     true,
     {{DISTINCT_VALUES, "data_extension_index"}, {"SELECT count(*)", "data_extension_index"}},
     {{DISTINCT_VALUES, "data_extension_index"}, {"TIME_OF_DAY", "data_extension_index", false}}},
    {"Camera",
     SectionPageOrder::Camera,
     true,
     {{DISTINCT_VALUES, "data_attr_value_index"},
      {PLAIN_WALK, "data_time_of_day_path_index", true, true},
      {LAST_PATH, "data_time_of_day_path_index"}},
     {{PLAIN_WALK, "data_time_of_day_path_index", true, true}}},
    {"Place",
     SectionPageOrder::Place,
     true,
     {{"SELECT min(geo_id)", "data_geo_id_deleted_index"}, {"d.geo_id IN", "data_geo_id_deleted_index"}},
     {{"d.geo_id IS NULL", "data_geo_id_deleted_index"}}},
    {"Name",
     SectionPageOrder::Name,
     true,
     {{"INDEXED BY data_name_order_index", "data_name_order_index"},
      {"d.name GLOB '*[^'", "data_name_out_of_order_index"}},
     {{"ORDER BY c.child", "sqlite_autoindex_child_1"}, {"d.id >= :first ORDER BY d.id", "data_id_name_index"}}},
    {"ArchiveTime",
     SectionPageOrder::ArchiveTime,
     true,
     {{"SELECT DISTINCT value", "data_attr_value_index"},
      {"SELECT count(*)", "data_not_live_index"},
      {ARCHIVE_TIME, "data_attr_archive_time_index"}},
     {{ARCHIVE_TIME, "data_attr_archive_time_index"}}},
};

// Separate from SectionPagePlanTest so that the plain tests below can use the same catalogue
// without a parameter.
class SectionPagePlansTest : public SectionPagePlanTest, public ::testing::WithParamInterface<PlanCase> {
protected:
    // Fills in what the reader asks of its caller. Each extension counts as its own format. The
    // archive order also gets a conversion that returns one entry per text in the same order, and
    // a `now` of 2025, later than the stored times of February 2024; both are in local time and so
    // comparable.
    SectionPageOrder OrderOf(PlanCase const& c) const
    {
        SectionPageOrder order{c.key, c.direction0};
        order.sectionCount = 152;
        order.formatOf = [](std::string const& extension) { return extension; };
        if (c.key == SectionPageOrder::ArchiveTime) {
            order.archiveSecondsOf = [](std::vector<QString> const& texts) {
                std::vector<std::optional<std::int64_t>> seconds;
                for (QString const& text : texts)
                    seconds.push_back(QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch());
                return seconds;
            };
            order.now = QDateTime(QDate(2025, 1, 1), QTime()).toSecsSinceEpoch();
        }
        return order;
    }
};

// Reads the first page and up to three more, and checks the two sets of plans against the case's
// two lists.
TEST_P(SectionPagePlansTest, EveryPageIsReadFromTheIndexesOfItsOrderWithoutSortingTheSection)
{
    PlanCase const& c = GetParam();
    SectionPageOrder order = OrderOf(c);
    bool const archive = c.key == SectionPageOrder::ArchiveTime;
    SectionPage page;
    auto const first = PlansOfPage(SystemID::AllPhotos, archive, QString(), 4, order, page);
    QStringList faults = Faults(*connection, first, c.first);
    EXPECT_TRUE(faults.isEmpty()) << c.label << ", first page:\n" << faults.join("\n").toStdString();
    // With no further page the second half would have nothing to read, and its failures would say
    // nothing about the plans.
    ASSERT_FALSE(page.last) << c.label;
    // The pages after it, together.
    std::vector<std::pair<RunStatement, QStringList>> next;
    for (int p = 1; p < 4 && !page.last; ++p) {
        // What the page before reported in byName and byArchiveTime is handed back with its
        // `next`, so that the following read continues the same sequence of pages.
        order.byName = page.byName;
        order.byArchiveTime = page.byArchiveTime;
        auto const plans = PlansOfPage(SystemID::AllPhotos, archive, page.next, 4, order, page);
        next.insert(next.end(), plans.begin(), plans.end());
    }
    faults = Faults(*connection, next, c.next);
    EXPECT_TRUE(faults.isEmpty()) << c.label << ", next pages:\n" << faults.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Orders, SectionPagePlansTest, ::testing::ValuesIn(PLAN_CASES),
                         [](::testing::TestParamInfo<PlanCase> const& info) { return info.param.label; });

// The check itself: the walk of the largest group with its path no longer the index's expression.
TEST_F(SectionPagePlanTest, AWalkWhoseKeyIsNotItsIndexsExpressionIsCaught)
{
    // The unchanged plans must pass first; otherwise the failure expected at the end could have
    // another cause.
    SectionPage page;
    auto plans =
        PlansOfPage(SystemID::AllPhotos, false, QString(), 4, SectionPageOrder{SectionPageOrder::ImportDay}, page);
    std::vector<Expected> const expected{{PLAIN_WALK, "data_time_of_day_path_index", true, true}};
    ASSERT_TRUE(Faults(*connection, plans, expected).isEmpty());
    for (auto& [run, plan] : plans) {
        if (!run.text.contains(QLatin1String(PLAIN_WALK)))
            continue;
        // Putting "0 + " before the first sort key makes it a different expression from the one
        // the index stores, so the index can no longer supply the order. The changed statement is
        // only explained, not run.
        run.text.replace(QStringLiteral("ORDER BY "), QStringLiteral("ORDER BY 0 + "));
        plan = PlanOf(*connection, run);
    }
    EXPECT_FALSE(Faults(*connection, plans, expected).isEmpty());
}

// Similar photos by cluster, the highest cluster first, read by the similar-photo store: 40 clusters of
// three photos each out of the 160 photos.
TEST_F(SectionPagePlanTest, TheClusterPagesAreReadFromTheIndexOfTheLinksByCluster)
{
    // The live photos in the order of their ids. There are 152, and the clusters use the first
    // 120: cluster 1 takes entries 0 to 2, cluster 40 entries 117 to 119.
    QStringList const ids = [this] {
        QStringList all;
        auto reader = connection->Read(QStringLiteral("SELECT id FROM data WHERE is_deleted = 0 ORDER BY id"), true);
        reader->Exec({});
        while (reader->Next())
            all << reader->Value(0).toString();
        return all;
    }();
    // Two statements, not 160: each write of the fixture waits for the disk.
    QStringList clusters;
    QStringList links;
    // Each cluster's cnt of 3 equals the number of links written for it; change one with the
    // other.
    for (int c = 1; c <= 40; ++c) {
        clusters << QStringLiteral("(%1, x'00', 3)").arg(c);
        for (int k = 0; k < 3; ++k)
            links << QStringLiteral("('%1', %2)").arg(ids[(c - 1) * 3 + k]).arg(c);
    }
    RunSql(*connection, "INSERT INTO similar_photo_cluster(id, descriptor, cnt) VALUES " + clusters.join(','));
    RunSql(*connection, "INSERT INTO l_similar_photo_cluster(id_data, id_cluster) VALUES " + links.join(','));
    // The store reads through the recorder, so its statements are noted like those of the
    // catalogue's reader.
    SimilarDataImpl const store(recorder);
    std::vector<std::pair<RunStatement, QStringList>> plans;
    SectionPage page;
    QString before;
    for (int p = 0; p < 3; ++p) {
        recorder->runs.clear();
        page = store.GetChildDataPage(before, 4, true);
        for (RunStatement const& run : recorder->runs)
            plans.emplace_back(run, PlanOf(*connection, run));
        // All three pages must leave more to read, so that each is an ordinary page and `next` is
        // a usable bound.
        ASSERT_FALSE(page.last);
        before = page.next;
    }
    // The search for clusters has to follow the index order. The read of the photos from a bound
    // on must be found by the index, but may sort its rows.
    std::vector<Expected> const expected{{"SELECT id_cluster FROM l_similar_photo_cluster",
                                          "l_similar_photo_cluster_cluster_index"},
                                         {"t1.id_cluster >= :bound", "l_similar_photo_cluster_cluster_index", false}};
    QStringList const faults = Faults(*connection, plans, expected);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// A key the catalogue has no read for is refused, not read in another order.
TEST_F(SectionPagePlanTest, APageByClusterIsRefusedByTheCatalogue)
{
    // Both the construction and the read stand inside the check; a normal return or an exception
    // of an unrelated type fails the test.
    EXPECT_THROW(SectionPageReader(*connection, 1)
                     .Read(SystemID::AllPhotos, false, QString(), 4, SectionPageOrder{SectionPageOrder::Cluster}),
                 std::invalid_argument);
}
} // namespace
} // namespace Kelvor::Brisken::Test
