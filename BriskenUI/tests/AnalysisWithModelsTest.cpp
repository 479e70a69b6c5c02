#include "AnalysisIdleCounter.h"
#include "PhotoCatalogue.h"
#include "RunAloneWithTheRealEffects.h"
#include "ToneEffectsLoader.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

#include "Velmora/ModelManifest.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/OnnxModels.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/RealPhotos.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>

namespace Kelvor::Brisken::Test {
namespace {

QString const PORTRAIT = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
std::string const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";
std::string const BRISQUE_RANGE = "/usr/share/opencv4/quality/brisque_range_live.yml";
std::string const DLIB_LANDMARKS = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
std::string const POOL = "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";
constexpr int ALL = -1;

class NoCallBack : public IProcessDataManagerCallBack {
public:
    void SimilarPhotoUpdated() override {}
};

// How one model file stands when the analysis starts.
enum class Model { Tagger, Quality, FaceRecognizer };
// Unreadable: bytes that are no network, listed with their own size and hash, so that only the model
// runner's read of them fails.
enum class Change { None, Removed, Altered, Unreadable };

struct ModelCase {
    char const* name;
    Model model;
    Change change;
};

void PrintTo(ModelCase const& c, std::ostream* os)
{
    *os << c.name;
}

// A catalogue with the portrait, a blurred copy of it and a made red picture, analysed with the real
// quality model (BRISQUE), dlib's face detector and landmarks, and test models for the tagger (its
// scores 0.9, 0.1, 0.9: "Person" and "Car") and for the face descriptor (the means of the face's channels).
class AnalysisWithModelsTest : public ::testing::TestWithParam<ModelCase> {
protected:
    void SetUp() override
    {
        qputenv("BRISKEN_DATA_DIR", m_catalogue.Folder("data").toUtf8());
        // The catalogues of the program stop before the faces schema; this one keeps faces.
        DatabaseMigration::Database00000005(*m_catalogue.connection);
        m_catalogue.Sql("DELETE FROM process_queue");
    }
    void TearDown() override
    {
        Core::ModelManifest::SetManifest(std::nullopt);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    DataModel AddPhoto(QString const& name, QImage const& image)
    {
        auto photo = m_catalogue.AddPhoto("photos", name, QDateTime(QDate(2021, 6, 1), QTime(9, 0)));
        TestSupport::WriteImage(image, photo.path.toQString(), "PNG");
        m_catalogue.source->EnqueueProcess({ProcessQueueItem(photo.id, ALL, photo.path, 0, 0)});
        return photo;
    }

    static Core::ModelManifest::Entry EntryOf(QByteArray const& bytes, std::map<std::string, std::string> options = {})
    {
        return {static_cast<std::uint64_t>(bytes.size()),
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(), std::move(options)};
    }
    static QByteArray Read(std::string const& path)
    {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    }

    // The installed models keep their shipped entries; the test models are written and listed, then one
    // file is removed or altered as the case says.
    void PlaceModels(ModelCase const& c)
    {
        Core::ModelManifest::Entries entries;
        for (auto const& path : {BRISQUE_MODEL, BRISQUE_RANGE, DLIB_LANDMARKS})
            entries[ioPath(path).filename().utf8string()] = Core::ModelManifest::Find(ioPath(path));
        QString const libraries = m_catalogue.Folder("data/resources/libraries");
        QDir().mkpath(libraries);
        auto const place = [&](std::string const& name, QByteArray bytes, Model model) {
            if (c.model == model && c.change == Change::Unreadable)
                bytes = QByteArray("no network here ").repeated(64);
            entries[name] = EntryOf(bytes);
            if (c.model == model && c.change == Change::Removed)
                return;
            QFile file(libraries + "/" + QString::fromStdString(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.model == model && c.change == Change::Altered ? bytes + "!" : bytes);
        };
        std::string const tagger = TestSupport::Onnx::Constant({0.9f, 0.1f, 0.9f}, 1);
        place("AutoTaggerModel.dat", QByteArray(tagger.data(), static_cast<int>(tagger.size())), Model::Tagger);
        place("FaceRecognitionModel.dat", Read(POOL), Model::FaceRecognizer);
        if (c.model == Model::Quality && c.change == Change::Altered)
            entries["brisque_model_live.yml"].sha256 = EntryOf("another model").sha256;
        Core::ModelManifest::SetManifest(entries);
    }

    // The worker runs only on idle processors: the wait is bounded by the processor time it is given (two
    // minutes, as the clock was) and by a minute in which it does not run at all, not by the clock, so
    // that it holds under full load and a hang still fails.
    std::unique_ptr<ProcessDataManager> MakeManager(AnalysisIdleCounter& idle)
    {
        auto manager = ProcessDataManager::Create(m_catalogue.source, &m_callback, idle.Handler());
        manager->SetReady(FindAnalysisModels());
        return manager;
    }
    void Analyse()
    {
        AnalysisIdleCounter idle(std::chrono::seconds(120), std::chrono::seconds(60));
        auto manager = MakeManager(idle);
        ASSERT_TRUE(idle.WaitFor(1));
    }

    QString SqlValue(QString const& statement)
    {
        auto reader = m_catalogue.connection->Read(statement, true);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toString() : QString();
    }
    int Queued(DataModel const& photo)
    {
        return SqlValue(QString("SELECT value FROM process_queue WHERE id = '%1'").arg(photo.id)).toInt();
    }
    // The names of the automatic tags the photo is linked under, sorted.
    std::vector<QString> TagNames(DataModel const& photo)
    {
        std::vector<QString> names;
        for (auto const& tag : m_catalogue.source->GetChildDataSimple(SystemID::TagsAuto, false))
            for (auto const& container : m_catalogue.source->GetChildrenTyped(tag.id, ItemType::Album))
                for (auto const& member : m_catalogue.source->GetChildDataSimple(container.id, false))
                    if (member.id == photo.id)
                        names.push_back(tag.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    PhotoCatalogue m_catalogue;
    NoCallBack m_callback;
};

TEST_P(AnalysisWithModelsTest, StoresWhatTheVerifiedModelsFindAndLeavesTheOtherStepQueued)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    auto const& c = GetParam();
    LoadNeuralEffects();
    QImage const portrait = QImage(PORTRAIT).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(portrait.isNull());
    QImage const blurred = portrait.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(portrait.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage red(320, 240, QImage::Format_RGB888);
    red.fill(QColor(200, 30, 20));
    auto const astronaut = AddPhoto("astronaut.png", portrait);
    auto const soft = AddPhoto("blurred.png", blurred);
    auto const made = AddPhoto("red.png", red);
    PlaceModels(c);

    Analyse();

    int const left = c.change == Change::None    ? 0
                     : c.model == Model::Tagger  ? AutoTags
                     : c.model == Model::Quality ? Quality
                                                 : Faces;
    for (auto const& photo : {astronaut, soft, made}) {
        SCOPED_TRACE(photo.name.toStdString());
        // Similar photos are queued again for their quality: only the analyses' own bits are compared.
        EXPECT_EQ(Queued(photo) & (AutoTags | Faces | Quality), left);
        bool const tagged = left != AutoTags;
        std::vector<QString> const expected = tagged ? std::vector<QString>{"Car", "Person"} : std::vector<QString>();
        EXPECT_EQ(TagNames(photo), expected);
        QString const quality = m_catalogue.source->GetDataAttribute(photo.id, 6);
        EXPECT_EQ(quality.isEmpty(), left == Quality) << quality.toStdString();
    }
    if (left != Quality) {
        double const sharp = m_catalogue.source->GetDataAttribute(astronaut.id, 6).toDouble();
        double const blurredScore = m_catalogue.source->GetDataAttribute(soft.id, 6).toDouble();
        // Lower is better: the sharp portrait goes first in its group.
        EXPECT_LT(sharp, blurredScore) << "the quality score prefers the sharp portrait";
        EXPECT_GT(sharp, 0.0);
    }
    auto const faces = m_catalogue.source->GetAllFaces();
    if (left == Faces) {
        EXPECT_TRUE(faces.empty());
        return;
    }
    ASSERT_EQ(faces.size(), 1u) << "the astronaut's face alone";
    EXPECT_EQ(faces.front().data_id, astronaut.id);
    // The catalogue keeps 128 numbers a face: the test model's three channel means, then zeros.
    auto const& descriptor = faces.front().descriptor;
    ASSERT_EQ(descriptor.size(), 128u);
    EXPECT_GT(descriptor[2], descriptor[0]) << "the face's red mean above its blue one";
    EXPECT_GT(descriptor[0], 0.0f);
    EXPECT_TRUE(std::all_of(descriptor.begin() + 3, descriptor.end(), [](float v) { return v == 0.0f; }));
}

// A photo one pixel thin cannot be scored: its quality step is done without a score and said so in one
// log line, and a later start leaves it alone; its other steps and the ordinary photo beside it are
// analysed as usual.
using ThinPhotoAnalysisTest = AnalysisWithModelsTest;

TEST_F(ThinPhotoAnalysisTest, APhotoTooThinToScoreIsDoneWithoutAScoreAndNotTriedAgain)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QImage const portrait = QImage(PORTRAIT).convertToFormat(QImage::Format_RGB888);
    auto const tall = AddPhoto("tall.png", portrait.scaled(1, 20000));
    auto const wide = AddPhoto("wide.png", portrait.scaled(20000, 1));
    auto const ordinary = AddPhoto("astronaut.png", portrait);
    PlaceModels(ModelCase{"AllModels", Model::Tagger, Change::None});
    TestSupport::LogCapture log(google::GLOG_WARNING);

    Analyse();
    for (auto const& photo : {tall, wide}) {
        SCOPED_TRACE(photo.name.toStdString());
        EXPECT_EQ(Queued(photo) & Quality, 0);
        EXPECT_TRUE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty());
        EXPECT_EQ(log.Count(photo.path.utf8string()), 1);
        EXPECT_EQ(log.Count(photo.path.utf8string() + " cannot be scored"), 1);
        EXPECT_EQ(TagNames(photo), (std::vector<QString>{"Car", "Person"}));
    }
    EXPECT_FALSE(m_catalogue.source->GetDataAttribute(ordinary.id, 6).isEmpty());
    int const lines = log.Count("cannot be scored");

    // A later start, with a new photo to analyse, does not try the thin ones again.
    auto const later = AddPhoto("later.png", portrait.scaled(200, 150));
    Analyse();
    EXPECT_FALSE(m_catalogue.source->GetDataAttribute(later.id, 6).isEmpty());
    EXPECT_EQ(log.Count("cannot be scored"), lines);
}

// A tagger whose listed model file cannot be read as a network is made once a round, not once a photo:
// the queue's photos get one failure line between them, their other steps are done and their tags stay
// queued; the next round, with a photo imported since, tries the model once more.
using UnreadableTaggerTest = AnalysisWithModelsTest;

TEST_F(UnreadableTaggerTest, ATaggerThatCannotBeMadeIsTriedOnceARound)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    std::vector<DataModel> photos;
    for (QString const name : {"astronaut.png", "chelsea.png", "coffee.png", "motorcycle_left.png"}) {
        QImage const image(TestSupport::SkimageData() + name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        photos.push_back(AddPhoto(name, image.convertToFormat(QImage::Format_RGB888)));
    }
    PlaceModels(ModelCase{"TaggerUnreadable", Model::Tagger, Change::Unreadable});
    std::string const failure = "cannot be read as a network";
    TestSupport::LogCapture log;
    AnalysisIdleCounter idle(std::chrono::seconds(120), std::chrono::seconds(60));
    auto manager = MakeManager(idle);
    ASSERT_TRUE(idle.WaitFor(1));
    EXPECT_EQ(log.Count(failure), 1);
    for (auto const& photo : photos) {
        SCOPED_TRACE(photo.name.toStdString());
        EXPECT_EQ(Queued(photo) & (AutoTags | Faces | Quality), AutoTags);
        EXPECT_TRUE(TagNames(photo).empty());
        EXPECT_FALSE(m_catalogue.source->GetDataAttribute(photo.id, 6).isEmpty());
    }
    EXPECT_EQ(m_catalogue.source->GetAllFaces().size(), 1u) << "the astronaut's face alone";

    auto const later = AddPhoto("camera.png", QImage(TestSupport::SkimageData() + "camera.png"));
    manager->Start();
    ASSERT_TRUE(idle.WaitFor(2));
    manager.reset();
    EXPECT_EQ(log.Count(failure), 2);
    EXPECT_EQ(Queued(later) & (AutoTags | Faces | Quality), AutoTags);
    EXPECT_FALSE(m_catalogue.source->GetDataAttribute(later.id, 6).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Analysis, AnalysisWithModelsTest,
                         ::testing::Values(ModelCase{"AllModels", Model::Tagger, Change::None},
                                           ModelCase{"TaggerRemoved", Model::Tagger, Change::Removed},
                                           ModelCase{"QualityAltered", Model::Quality, Change::Altered},
                                           ModelCase{"FaceModelAltered", Model::FaceRecognizer, Change::Altered},
                                           ModelCase{"TaggerUnreadable", Model::Tagger, Change::Unreadable}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
