#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "AnalysisIdleCounter.h"
#include "AnalysisStandIns.h"
#include "PhotoCatalogue.h"

#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LowPriorityDeadline.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/RealPhotos.h"
#include "TestSupport/TempDir.h"

#include "Velmora/ApplicationDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <sched.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int ALL_MODES = -1;
constexpr int DONE_BY_TEST_EFFECTS = ReadMetadata | LoadImage | CameraModel | AutoTags | Quality;
constexpr int KNOWN_MODES = DONE_BY_TEST_EFFECTS | Faces;
// The worker runs only on idle processors: a wait for it is bounded by the processor time it is given
// and by a stretch in which it does not run at all, not by the clock, so that it holds under full load.
constexpr auto BOUND = std::chrono::seconds(20);
constexpr auto STALL = std::chrono::seconds(60);

class SimilarCounter : public IProcessDataManagerCallBack {
public:
    void SimilarPhotoUpdated() override { ++calls; }
    int calls = 0;
};

class ProcessDataManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadAnalysisStandIns(); }

    void SetUp() override { m_catalogue.Sql("DELETE FROM process_queue"); }

    // A JPEG of the given height with a camera model, queued with the given mode.
    DataModel AddQueuedPhoto(QString const& name, int height, int mode)
    {
        auto photo = m_catalogue.AddPhoto("photos", name, QDateTime(QDate(2020, 5, 1), QTime(10, 0)));
        QString const path = photo.path.toQString();
        TestSupport::WriteImage(TestSupport::QuadrantImage(24, height), path);
        TestSupport::WriteExif(path, {{"Image", "Model", "Cam " + name.toStdString()}});
        m_catalogue.Sql("DELETE FROM process_queue");
        for (auto const& queued : m_queued)
            m_catalogue.source->EnqueueProcess({queued});
        m_queued.emplace_back(photo.id, mode, photo.path, 0, 0);
        m_catalogue.source->EnqueueProcess({m_queued.back()});
        return photo;
    }

    QString SqlValue(QString const& statement)
    {
        auto reader = m_catalogue.connection->Read(statement, true);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toString() : QString();
    }
    // Every row of both group tables, in a fixed order, a line each.
    std::string GroupTables()
    {
        QStringList rows;
        for (QString const statement :
             {"SELECT 'cluster ' || id || ' ' || hex(descriptor) || ' ' || cnt FROM similar_photo_cluster ORDER BY id",
              "SELECT 'link ' || id_data || ' ' || id_cluster FROM l_similar_photo_cluster ORDER BY id_data"}) {
            auto reader = m_catalogue.connection->Read(statement, true);
            reader->Exec({});
            while (reader->Next())
                rows << reader->Value(0).toString();
        }
        return rows.join('\n').toStdString();
    }
    QString QueueValue(QString const& id)
    {
        return SqlValue(QString("SELECT value FROM process_queue WHERE id = '%1'").arg(id));
    }
    QString ProcessedValue(QString const& id)
    {
        return SqlValue(QString("SELECT value FROM processed WHERE id = '%1'").arg(id));
    }

    // The photos linked under the automatic tag of that name.
    IDataSource::IdList Tagged(QString const& name)
    {
        IDataSource::IdList ids;
        for (auto const& tag : m_catalogue.source->GetChildDataSimple(SystemID::TagsAuto, false)) {
            if (tag.name != name)
                continue;
            for (auto const& container : m_catalogue.source->GetChildrenTyped(tag.id, ItemType::Album))
                for (auto const& photo : m_catalogue.source->GetChildDataSimple(container.id, false))
                    ids.push_back(photo.id);
        }
        return ids;
    }

    // Links the photo under the automatic tag of that name, as an earlier analysis would have.
    void LinkTag(QString const& photoId, QString const& name)
    {
        for (auto const& tag : m_catalogue.source->GetChildDataSimple(SystemID::TagsAuto, false))
            if (tag.name == name)
                for (auto const& container : m_catalogue.source->GetChildrenTyped(tag.id, ItemType::Album))
                    m_catalogue.source->AddChildrenToParents({{container.id, {photoId}}});
    }

    std::unique_ptr<ProcessDataManager> MakeManager()
    {
        return ProcessDataManager::Create(m_catalogue.source, &m_similar, m_idle.Handler());
    }

    PhotoCatalogue m_catalogue;
    SimilarCounter m_similar;
    AnalysisIdleCounter m_idle{BOUND, STALL};
    std::vector<ProcessQueueItem> m_queued;
};

TEST_F(ProcessDataManagerTest, NothingRunsBeforeTheModelsAreReady)
{
    auto const photo = AddQueuedPhoto("a.jpg", 20, ALL_MODES);
    auto manager = MakeManager();
    manager->Start();
    manager.reset();
    EXPECT_EQ(QueueValue(photo.id), QString::number(ALL_MODES));
    EXPECT_TRUE(ProcessedValue(photo.id).isEmpty());
}

TEST_F(ProcessDataManagerTest, QueueDrainsIntoAttributesTagsAndProcessedRows)
{
    auto const first = AddQueuedPhoto("a.jpg", 20, ALL_MODES);
    auto const second = AddQueuedPhoto("b.jpg", 30, ALL_MODES);
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    // The similar-photo call comes to the GUI thread through the queue's forwarder.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_similar.calls >= 1; }, 10000));
    manager.reset();
    EXPECT_EQ(m_similar.calls, 1);

    EXPECT_EQ(m_catalogue.source->GetDataAttribute(first.id, 4), "Cam a.jpg");
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(second.id, 4), "Cam b.jpg");
    // The stand-in's score of the frame, and the file's part beside it.
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(first.id, 6), StoredQualityScore(0.2, first.path));
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(second.id, 6), StoredQualityScore(0.3, second.path));
    for (QString const name : {"Person", "Bicycle"}) {
        auto const tagged = Tagged(name);
        EXPECT_EQ(std::count(tagged.begin(), tagged.end(), first.id), 1) << name.toStdString();
        EXPECT_EQ(std::count(tagged.begin(), tagged.end(), second.id), 1) << name.toStdString();
    }
    // The catalogue keeps no face tables, so the face step has nothing to do and is done as well.
    EXPECT_TRUE(QueueValue(first.id).isEmpty());
    EXPECT_EQ(ProcessedValue(first.id).toInt() & KNOWN_MODES, KNOWN_MODES);
}

TEST_F(ProcessDataManagerTest, NewAutomaticTagsReplaceTheEarlierOnes)
{
    auto const photo = AddQueuedPhoto("c.jpg", 20, ReadMetadata | LoadImage | AutoTags);
    LinkTag(photo.id, "Car");
    ASSERT_EQ(Tagged("Car"), IDataSource::IdList{photo.id});
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_TRUE(Tagged("Car").empty());
    EXPECT_EQ(Tagged("Person"), IDataSource::IdList{photo.id});
    EXPECT_EQ(Tagged("Bicycle"), IDataSource::IdList{photo.id});
}

// A quality step that fails on the photo alone (the test effect refuses frames 13 pixels high) is done
// without a score, with one log line; one whose model fails on every frame keeps its bit for a later
// round, when the model may be mended.
struct FailingStepCase {
    char const* name;
    char const* qualityModel;
    int left;
    char const* line;
};

void PrintTo(FailingStepCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessDataManagerFailingStepTest : public ProcessDataManagerTest,
                                          public ::testing::WithParamInterface<FailingStepCase> {};

TEST_P(ProcessDataManagerFailingStepTest, AFailingQualityStepIsDoneOnlyWhenThePhotoIsAtFault)
{
    auto const& c = GetParam();
    auto const photo = AddQueuedPhoto("low.jpg", 13, ReadMetadata | LoadImage | CameraModel | Quality);
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", c.qualityModel);
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 4), "Cam low.jpg");
    EXPECT_TRUE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty());
    EXPECT_EQ(QueueValue(photo.id), c.left == 0 ? QString() : QString::number(c.left));
    EXPECT_EQ(ProcessedValue(photo.id).toInt() & (ReadMetadata | LoadImage | CameraModel | Quality),
              (ReadMetadata | LoadImage | CameraModel | Quality) & ~c.left);
    EXPECT_EQ(log.Count(c.line), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Quality, ProcessDataManagerFailingStepTest,
    ::testing::Values(FailingStepCase{"ThePhotoIsAtFault", "quality.dat", 0, "low.jpg cannot be scored"},
                      FailingStepCase{"TheModelIsAtFault", "refusing.dat", Quality, "fails on an ordinary frame"}),
    [](auto const& info) { return std::string(info.param.name); });

// A camera JPEG cut short in its scan data (a card pulled out while it was written): the import reads
// its headers, the decoder refuses the pixels.
void WriteCutCameraJpeg(QString const& path)
{
    QImage const photo(TestSupport::SkimageData() + "chelsea.png");
    ASSERT_FALSE(photo.isNull());
    TestSupport::WriteImage(photo.convertToFormat(QImage::Format_RGB888), path, "JPG", 92);
    TestSupport::WriteExif(path, {{"Image", "Make", "Kelvor"},
                                  {"Image", "Model", "K-1 Mark II"},
                                  {"Photo", "DateTimeOriginal", "2024:05:01 15:30:00"}});
    QByteArray const bytes = TestSupport::ReadAll(path);
    int const scan = bytes.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    TestSupport::WriteAll(path, bytes.left(scan + (bytes.size() - scan) / 2));
}

// A photo that cannot be decoded is analysed once: its failure is logged, the item is stored as analysed
// and the next start of the analysis neither decodes it nor logs it again. A step without its model stays
// queued for when the model comes, and is not decoded for meanwhile.
struct UndecodableCase {
    char const* name;
    char const* qualityModel;
    int left;
};

void PrintTo(UndecodableCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessDataManagerUndecodableTest : public ProcessDataManagerTest,
                                          public ::testing::WithParamInterface<UndecodableCase> {};

TEST_P(ProcessDataManagerUndecodableTest, APhotoThatCannotBeDecodedIsAnalysedOnce)
{
    auto const& c = GetParam();
    auto const cut = AddQueuedPhoto("cut.jpg", 20, ALL_MODES);
    WriteCutCameraJpeg(cut.path.toQString());
    auto const pages = AddQueuedPhoto("multipage_rgb.tif", 20, ALL_MODES);
    ASSERT_TRUE(QFile::remove(pages.path.toQString()));
    ASSERT_TRUE(QFile::copy(TestSupport::SkimageData() + "multipage_rgb.tif", pages.path.toQString()));
    QString const left = c.left == 0 ? QString() : QString::number(c.left);
    {
        TestSupport::LogCapture log;
        auto manager = MakeManager();
        manager->SetReady("tagger.dat", c.qualityModel);
        ASSERT_TRUE(m_idle.WaitFor(1));
        manager.reset();
        EXPECT_EQ(log.Count("Cannot load frame"), 2);
    }
    for (auto const& photo : {cut, pages}) {
        EXPECT_EQ(QueueValue(photo.id), left) << photo.name.toStdString();
        EXPECT_EQ(ProcessedValue(photo.id).toInt() & KNOWN_MODES, KNOWN_MODES & ~c.left) << photo.name.toStdString();
        EXPECT_TRUE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty()) << photo.name.toStdString();
    }

    // A photo imported since gives the next start work to end with, in the batch it reads first.
    auto const later = m_catalogue.AddPhoto("photos", "later.jpg", QDateTime(QDate(2020, 5, 2), QTime(10, 0)));
    TestSupport::WriteImage(TestSupport::QuadrantImage(24, 20), later.path.toQString());
    m_catalogue.source->EnqueueProcess({ProcessQueueItem(later.id, ALL_MODES, later.path, 0, 0)});
    TestSupport::LogCapture log;
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", c.qualityModel);
    ASSERT_TRUE(m_idle.WaitFor(2));
    manager.reset();
    EXPECT_EQ(QueueValue(later.id), left);
    EXPECT_EQ(log.Count("Cannot load frame"), 0);
    for (auto const& photo : {cut, pages})
        EXPECT_EQ(QueueValue(photo.id), left) << photo.name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, ProcessDataManagerUndecodableTest,
                         ::testing::Values(UndecodableCase{"EveryModel", "quality.dat", 0},
                                           UndecodableCase{"NoQualityModel", "", Quality}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(ProcessDataManagerTest, MissingFileIsParkedUntilItIsBack)
{
    auto const photo = AddQueuedPhoto("gone.jpg", 20, ReadMetadata | CameraModel);
    QString const path = photo.path.toQString();
    QString const kept = path + ".kept";
    ASSERT_TRUE(QFile::rename(path, kept));
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    EXPECT_EQ(QueueValue(photo.id), QString::number(ReadMetadata | CameraModel));
    EXPECT_TRUE(ProcessedValue(photo.id).isEmpty());

    ASSERT_TRUE(QFile::rename(kept, path));
    manager->Start();
    ASSERT_TRUE(m_idle.WaitFor(2));
    manager.reset();
    EXPECT_TRUE(QueueValue(photo.id).isEmpty());
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 4), "Cam gone.jpg");
}

// A catalogue whose photos were grouped by an earlier signature that it does not name: the groups go in
// parts off the calling thread before the analysis reads its queue. A Start meanwhile reads nothing, so
// the photo queued beside them is analysed only once none of the earlier groups is left.
TEST_F(ProcessDataManagerTest, TheAnalysisReadsItsQueueOnlyOnceTheGroupsOfAnotherSignatureAreGone)
{
    constexpr int GROUPED = 20000;
    auto const photo = AddQueuedPhoto("a.jpg", 20, ALL_MODES);
    m_catalogue.Sql(QString("INSERT INTO data (id, name, name_lower, type, path, date_time, file_size) WITH RECURSIVE "
                            "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT printf('p%06d', i), "
                            "'x.jpg', 'x.jpg', 0, '/gone/x.jpg', '2021-03-04 05:06:07', 10 FROM n")
                        .arg(GROUPED));
    m_catalogue.Sql(QString("INSERT INTO similar_photo_cluster (id, descriptor, cnt) WITH RECURSIVE n(i) AS (SELECT 1 "
                            "UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i, x'0000803f', 2 FROM n")
                        .arg(GROUPED / 2));
    m_catalogue.Sql("INSERT INTO l_similar_photo_cluster (id_data, id_cluster) SELECT id, (CAST(substr(id, 2) AS "
                    "INTEGER) + 1) / 2 FROM data WHERE id LIKE 'p%'");
    m_catalogue.Sql("DELETE FROM constant WHERE name = 'similar_signature_version'");
    QString const earlierLinks = "SELECT count(*) FROM l_similar_photo_cluster WHERE id_data LIKE 'p%'";
    ASSERT_EQ(SqlValue(earlierLinks), QString::number(GROUPED));

    auto manager = MakeManager();
    std::string const signature = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
    manager->SetReady(ProcessDataManager::ModelPaths{signature, "quality.dat", {}, {}});
    for (int i = 0; i < 20; ++i)
        manager->Start();
    // The earlier links left when the photo is first seen processed, read in one statement.
    QString const linksWhenProcessed =
        QString("SELECT CASE WHEN EXISTS (SELECT 42 FROM processed WHERE id = '%1') THEN (%2) ELSE -1 END")
            .arg(photo.id, earlierLinks);
    TestSupport::LowPriorityDeadline deadline(BOUND, STALL);
    int links = -1;
    while (links < 0 && deadline.Holds()) {
        links = SqlValue(linksWhenProcessed).toInt();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(links, 0) << "the photo was analysed while the earlier groups were dropped";
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();
    EXPECT_FALSE(ProcessedValue(photo.id).isEmpty());
    EXPECT_EQ(SqlValue("SELECT value FROM constant WHERE name = 'similar_signature_version'"),
              QString::fromStdString(ProcessDataManager::SimilarityVersion(signature)));
    EXPECT_EQ(SqlValue("SELECT count(*) FROM process_queue WHERE id LIKE 'p%' AND value & 10 = 10"),
              QString::number(GROUPED));
}

// The test detector finds one face in the middle of each frame. On a catalogue with face tables that
// refuses them, the face bit stays queued for a later round, the other bits are processed, and the
// item is not read again in this round.
TEST_F(ProcessDataManagerTest, FacesThatCannotBeStoredKeepTheirBit)
{
    DatabaseMigration::Database00000005(*m_catalogue.connection);
    m_catalogue.Sql("CREATE TRIGGER refuse_face BEFORE INSERT ON face BEGIN SELECT RAISE(ABORT, 'face refused'); END");
    auto const photo = AddQueuedPhoto("f1.jpg", 20, ReadMetadata | LoadImage | CameraModel | Faces);
    TestSupport::LogCapture log;
    auto manager = MakeManager();
    manager->SetReady(ProcessDataManager::ModelPaths{"tagger.dat", "quality.dat", "faces.dat", "persons.dat"});
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_EQ(QueueValue(photo.id), QString::number(Faces));
    EXPECT_EQ(ProcessedValue(photo.id).toInt() & (ReadMetadata | LoadImage | CameraModel | Faces),
              ReadMetadata | LoadImage | CameraModel);
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 4), "Cam f1.jpg");
    EXPECT_EQ(log.Count("Storing faces failed"), 1);
    EXPECT_EQ(log.Count("needs a frame"), 0);
}

// Without face tables the catalogue keeps no faces: the face step is done for every photo alike, with
// no face tool made and no face write tried, whatever order the photos are analysed in.
TEST_F(ProcessDataManagerTest, ACatalogueWithoutFaceTablesCountsTheFaceStepDoneForEveryPhoto)
{
    DataModels photos;
    for (int i = 0; i < 4; ++i)
        photos.push_back(AddQueuedPhoto(QString("n%1.jpg").arg(i), 20 + i, ALL_MODES));
    TestSupport::LogCapture log;
    auto manager = MakeManager();
    manager->SetReady(ProcessDataManager::ModelPaths{"tagger.dat", "quality.dat", "faces.dat", "persons.dat"});
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_EQ(SqlValue("SELECT count(*) FROM process_queue").toInt(), 0);
    for (auto const& photo : photos)
        EXPECT_EQ(ProcessedValue(photo.id).toInt() & KNOWN_MODES, KNOWN_MODES) << photo.name.toStdString();
    EXPECT_EQ(log.Count("Storing faces"), 0);
}

// One part of a batch's write fails once (a trigger refuses its rows): the worker still goes idle, the
// parts written keep their results, the bits of the failed part stay queued, and the next round, with
// the catalogue writable again, stores everything and groups every photo, each once: the groups written
// in the first round are kept as they are.
struct FailedWriteCase {
    char const* name;
    char const* table;
    int left;
    // Whether the first round's groups were written.
    bool grouped;
};

void PrintTo(FailedWriteCase const& c, std::ostream* os)
{
    *os << c.name;
}

class ProcessDataManagerFailedWriteTest : public ProcessDataManagerTest,
                                          public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(ProcessDataManagerFailedWriteTest, AFailedWriteLeavesItsItemsQueuedForTheNextRound)
{
    auto const& c = GetParam();
    DataModels const photos{AddQueuedPhoto("w1.jpg", 20, ALL_MODES), AddQueuedPhoto("w2.jpg", 30, ALL_MODES)};
    m_catalogue.Sql(QString("CREATE TRIGGER refuse_write BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                            "'write refused'); END")
                        .arg(c.table));
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1)) << "the worker goes idle after the failed write";
    for (auto const& photo : photos)
        EXPECT_EQ(QueueValue(photo.id).toInt() & KNOWN_MODES, c.left & KNOWN_MODES) << photo.name.toStdString();
    EXPECT_EQ(m_catalogue.source->GetSimilarPhotoId().empty(), !c.grouped);
    auto const groupsWritten = GroupTables();

    m_catalogue.Sql("DROP TRIGGER refuse_write");
    manager->Start();
    ASSERT_TRUE(m_idle.WaitFor(2));
    manager.reset();
    EXPECT_EQ(SqlValue("SELECT count(*) FROM process_queue").toInt(), 0);
    if (c.grouped) {
        EXPECT_EQ(GroupTables(), groupsWritten);
    }
    EXPECT_EQ(SqlValue("SELECT count(*) FROM similar_photo_cluster c WHERE cnt <> (SELECT count(*) FROM "
                       "l_similar_photo_cluster l WHERE l.id_cluster = c.id)"),
              "0")
        << "each group counts its photos once";
    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    for (auto const& photo : photos) {
        SCOPED_TRACE(photo.name.toStdString());
        EXPECT_EQ(groups.count(photo.id), 1u);
        EXPECT_FALSE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty());
        EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 4), "Cam " + photo.name + ".jpg");
    }
    for (QString const name : {"Person", "Bicycle"})
        EXPECT_EQ(Tagged(name).size(), photos.size()) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, ProcessDataManagerFailedWriteTest,
                         ::testing::Values(FailedWriteCase{"Grouping", "similar_photo_cluster", AutoTags, false},
                                           FailedWriteCase{"Attributes", "data_attr", CameraModel | Quality, true},
                                           FailedWriteCase{"Tags", "child", AutoTags, false},
                                           FailedWriteCase{"ProcessedMark", "processed", ALL_MODES, true}),
                         [](auto const& info) { return std::string(info.param.name); });

// The worker goes on through the queue past the entries it parked, so a photo behind many missing
// ones is analysed; in a later round it looks at the parked ones again and analyses the one whose file
// is back, the last of the queue, leaving the others queued.
TEST_F(ProcessDataManagerTest, APhotoBehindManyMissingOnesIsAnalysedAndTheMissingStayQueued)
{
    constexpr int MISSING = 250;
    int const mode = ReadMetadata | CameraModel;
    DataModels missing;
    for (int i = 0; i < MISSING; ++i) {
        missing.push_back(
            m_catalogue.AddPhoto("gone", QString("gone%1.jpg").arg(i), QDateTime(QDate(2020, 5, 1), QTime(9, 0))));
        ASSERT_TRUE(QFile::remove(missing.back().path.toQString()));
        m_queued.emplace_back(missing.back().id, mode, missing.back().path, 0, 0);
    }
    auto const present = AddQueuedPhoto("here.jpg", 20, mode);
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    EXPECT_TRUE(QueueValue(present.id).isEmpty());
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(present.id, 4), "Cam here.jpg");
    EXPECT_EQ(SqlValue("SELECT count(*) FROM process_queue").toInt(), MISSING);

    QString const back = missing.back().path.toQString();
    TestSupport::WriteImage(TestSupport::QuadrantImage(24, 20), back);
    TestSupport::WriteExif(back, {{"Image", "Model", "Cam back"}});
    manager->Start();
    ASSERT_TRUE(m_idle.WaitFor(2));
    manager.reset();
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(missing.back().id, 4), "Cam back");
    EXPECT_EQ(SqlValue("SELECT count(*) FROM process_queue").toInt(), MISSING - 1);
    EXPECT_FALSE(QueueValue(missing.front().id).isEmpty());
}

// The catalogue queues a photo with every bit set (-1) at its import; a photo whose file is missing is
// parked once and not taken again in the same round, so the worker runs out of work and leaves the
// entries queued.
TEST_F(ProcessDataManagerTest, MissingFilesQueuedWithEveryBitAreParkedAndTheWorkerGoesIdle)
{
    DataModels missing;
    for (int i = 0; i < 30; ++i) {
        missing.push_back(
            m_catalogue.AddPhoto("gone", QString("gone%1.jpg").arg(i), QDateTime(QDate(2020, 5, 1), QTime(9, 0))));
        ASSERT_TRUE(QFile::remove(missing.back().path.toQString()));
        m_queued.emplace_back(missing.back().id, -1, missing.back().path, 0, 0);
    }
    auto const present = AddQueuedPhoto("here.jpg", 20, -1);
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(present.id, 4), "Cam here.jpg");
    for (auto const& photo : missing)
        EXPECT_EQ(QueueValue(photo.id), "-1");
}

// Counts the rows that the analysis writes, and those written by a thread of the idle scheduling class,
// from triggers on the tables it stores its results in.
class WriterPolicies {
public:
    explicit WriterPolicies(PhotoCatalogue& catalogue)
    {
        EXPECT_EQ(sqlite3_create_function(catalogue.Handle(), "note_writer", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, this,
                                          &Note, nullptr, nullptr),
                  SQLITE_OK);
        for (QString const change : {"INSERT ON main.processed", "UPDATE ON main.processed", "INSERT ON main.data_attr",
                                     "UPDATE ON main.process_queue", "DELETE ON main.process_queue"})
            catalogue.Sql(
                QString("CREATE TEMP TRIGGER \"note %1\" AFTER %1 BEGIN SELECT note_writer(); END").arg(change));
    }

    int Rows() const { return m_rows.load(); }
    int IdleRows() const { return m_idleRows.load(); }

private:
    static void Note(sqlite3_context* context, int, sqlite3_value**)
    {
        auto* self = static_cast<WriterPolicies*>(sqlite3_user_data(context));
        ++self->m_rows;
        if (sched_getscheduler(0) == SCHED_IDLE)
            ++self->m_idleRows;
        sqlite3_result_int(context, 1);
    }

    std::atomic<int> m_rows{0};
    std::atomic<int> m_idleRows{0};
};

// The worker analyses on idle processors only, but holds the catalogue for none of its writes: a write
// of its own would keep the catalogue, and every thread that waits for it, for as long as the busy
// processors give the worker no time. A photo that cannot be read is stored as analysed as well.
TEST_F(ProcessDataManagerTest, TheResultsAreStoredByAThreadOfOrdinaryPriority)
{
    DataModels const photos{AddQueuedPhoto("p1.jpg", 20, ALL_MODES), AddQueuedPhoto("p2.jpg", 30, ALL_MODES),
                            AddQueuedPhoto("broken.jpg", 20, ALL_MODES)};
    TestSupport::WriteAll(photos.back().path.toQString(), QByteArray("not a photo"));
    WriterPolicies writers(m_catalogue);
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    for (auto const& photo : photos)
        EXPECT_TRUE(QueueValue(photo.id).isEmpty()) << photo.name.toStdString();
    EXPECT_GE(writers.Rows(), 6);
    EXPECT_EQ(writers.IdleRows(), 0);
}

// A decode holds a share of the decode budget, which the interface's own decodes wait for when it is
// spent: the worker, which runs on idle processors only, has its photos decoded by a thread of ordinary
// priority. The test's probe reader, the only one that reads the cut photo, makes a frame 20 pixels high
// there and 40 on a thread of the idle class.
TEST_F(ProcessDataManagerTest, ThePhotoIsDecodedByAThreadOfOrdinaryPriority)
{
    auto const photo = AddQueuedPhoto("probe.jpg", 20, LoadImage | Quality);
    WriteCutCameraJpeg(photo.path.toQString());
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 6), StoredQualityScore(0.2, photo.path));
    EXPECT_TRUE(QueueValue(photo.id).isEmpty());
}

// A step that a busy system gives no processor would hold the end of the program for as long: the end
// of the manager interrupts it after its current part, nothing of the photo's analysis is stored, and the
// photo stays queued for the next start, which analyses it. The slow stand-in works for two minutes.
TEST_F(ProcessDataManagerTest, TheEndInterruptsAStepInProgressAndLeavesItsPhotoQueued)
{
    TestSupport::TempDir dir;
    QString const began = dir.File("began");
    constexpr int SLOW_HEIGHT = 17;
    auto const photo = AddQueuedPhoto("slow.jpg", SLOW_HEIGHT, ALL_MODES);
    QString const queued = QueueValue(photo.id);
    ASSERT_FALSE(queued.isEmpty());
    qputenv("BRISKENUI_TEST_SLOW_QUALITY", began.toUtf8());
    auto manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    TestSupport::LowPriorityDeadline deadline(BOUND, STALL);
    while (!QFile::exists(began) && deadline.Holds())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(QFile::exists(began)) << deadline.Why();
    auto const ending = std::chrono::steady_clock::now();
    manager.reset();
    std::chrono::duration<double> const ended = std::chrono::steady_clock::now() - ending;
    qunsetenv("BRISKENUI_TEST_SLOW_QUALITY");

    EXPECT_LT(ended.count(), 30.0) << "seconds to end the manager";
    EXPECT_EQ(QueueValue(photo.id), queued);
    EXPECT_TRUE(ProcessedValue(photo.id).isEmpty());
    EXPECT_TRUE(m_catalogue.source->GetDataAttribute(photo.id, 4).isEmpty());
    EXPECT_TRUE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty());

    manager = MakeManager();
    manager->SetReady("tagger.dat", "quality.dat");
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();
    EXPECT_TRUE(QueueValue(photo.id).isEmpty());
    EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 6), StoredQualityScore(0.17, photo.path));
}

// A step left queued after an earlier round loaded the photo (its model came later, or it failed once)
// keeps only its own bit, without the image's; its next run loads the photo for it all the same.
class ProcessDataManagerLeftStepTest : public ProcessDataManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProcessDataManagerLeftStepTest, StepLeftQueuedWithoutTheImageBitRunsOnTheLoadedPhoto)
{
    int const mode = GetParam();
    auto const photo = AddQueuedPhoto("left.jpg", 20, mode);
    TestSupport::LogCapture log;
    auto manager = MakeManager();
    manager->SetReady(ProcessDataManager::ModelPaths{"tagger.dat", "quality.dat", "faces.dat", "persons.dat"});
    ASSERT_TRUE(m_idle.WaitFor(1));
    manager.reset();

    EXPECT_EQ(log.Count("needs a frame"), 0);
    if ((mode & AutoTags) != 0) {
        EXPECT_EQ(Tagged("Person"), IDataSource::IdList{photo.id});
    }
    if ((mode & Quality) != 0) {
        EXPECT_EQ(m_catalogue.source->GetDataAttribute(photo.id, 6), StoredQualityScore(0.2, photo.path));
    }
    // The catalogue keeps no face tables: the face step is done without a face write.
    EXPECT_EQ(log.Count("Storing faces"), 0);
    EXPECT_TRUE(QueueValue(photo.id).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, ProcessDataManagerLeftStepTest,
                         ::testing::Values(AutoTags, Quality, Faces, AutoTags | Quality | Faces));

} // namespace
} // namespace Kelvor::Brisken::Test
