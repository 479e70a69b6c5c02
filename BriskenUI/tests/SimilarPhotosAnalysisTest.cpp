#include "PhotoCatalogue.h"
#include "RunAloneWithTheRealEffects.h"

#include "NearCopyPhotos.h"
#include "TestUIController.h"
#include "ToneEffectsLoader.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/SourceQuality.h"
#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/TileButtonBase.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Fenwarp/ImplNames.h"
#include "Fetchwell/Fetchwell.h"
#include "Hastrel/CoreManager.h"

#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"

#include "TestSupport/CameraJpeg.h"
#include "TestSupport/LowPriorityDeadline.h"
#include "TestSupport/PhotoCopies.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/RealPhotos.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int KNOWN = ReadMetadata | LoadImage | CameraModel | AutoTags | Faces | Quality;

// Turned about its centre, by two degrees unless told; the corners the turn uncovers keep the photo as it
// was, or are black (as an editor turns a photo and keeps its size).
QImage Turned(QImage const& image, double degrees = 2, bool blackCorners = false)
{
    QImage turned = image;
    if (blackCorners)
        turned.fill(Qt::black);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-image.width() / 2.0, -image.height() / 2.0);
    painter.drawImage(0, 0, image);
    return turned;
}

// 5 % of the width and of the height trimmed, half on each side.
QImage Cropped(QImage const& image)
{
    int const dx = image.width() * 5 / 100, dy = image.height() * 5 / 100;
    return image.copy(dx / 2, dy / 2, image.width() - dx, image.height() - dy);
}

QImage Resized(QImage const& image)
{
    return image.scaled(image.width() * 6 / 10, image.height() * 6 / 10, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

struct Original {
    QString source;
    QString next; // the next frame of the same scene, where the sample set has one
};

std::vector<Original> Originals()
{
    std::vector<Original> originals;
    for (auto const& photo : TestSupport::RealPhotoCatalogue())
        originals.push_back({TestSupport::RealPhotoSource(photo), QString()});
    QString const samples = TestSupport::OpencvSamples();
    originals.push_back({samples + "basketball1.png", samples + "basketball2.png"});
    originals.push_back({samples + "rubberwhale1.png", samples + "rubberwhale2.png"});
    return originals;
}

// Every photo of the catalogue, with the original it copies (itself for an original).
struct Placed {
    DataModel photo;
    int original = 0;
    QString kind;
};

// Real photos and their near-copies, imported into a catalogue of the version the program makes (no
// faces tables) and analysed by the real queue with the models this machine has: the image signature
// shipped beside the program, BRISQUE, dlib's landmarks, and a test model for face descriptors.
class SimilarPhotosAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("BRISKEN_DATA_DIR", m_catalogue.Folder("data").toUtf8());
        m_catalogue.Sql("DELETE FROM process_queue");
        PlaceModels();
    }
    void TearDown() override
    {
        Core::ModelManifest::SetManifest(std::nullopt);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    void PlaceModels()
    {
        for (auto const& path : {std::string("/usr/share/opencv4/quality/brisque_model_live.yml"),
                                 std::string("/usr/share/opencv4/quality/brisque_range_live.yml"),
                                 std::string("/usr/share/dlib/shape_predictor_68_face_landmarks.dat"),
                                 (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string()})
            m_entries[ioPath(path).filename().utf8string()] = Core::ModelManifest::Find(ioPath(path));
        QFile pool(QString::fromStdString(TAGGER_STAND_IN_MODEL));
        ASSERT_TRUE(pool.open(QIODevice::ReadOnly));
        PlaceResource("FaceRecognitionModel.dat", pool.readAll());
    }

    // A resource file in the data folder, listed as it is.
    QString PlaceResource(QString const& name, QByteArray const& bytes)
    {
        QString const libraries = m_catalogue.Folder("data/resources/libraries");
        QDir().mkpath(libraries);
        QFile file(libraries + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        m_entries[name.toStdString()] = {
            static_cast<std::uint64_t>(bytes.size()),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
            {}};
        Core::ModelManifest::SetManifest(m_entries);
        return file.fileName();
    }

    void Add(QImage const& image, QString const& name, int original, QString const& kind, char const* format = "PNG",
             int quality = -1)
    {
        auto photo = m_catalogue.AddPhoto("photos", name, QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        ASSERT_TRUE(image.save(photo.path.toQString(), format, quality)) << name.toStdString();
        m_catalogue.source->EnqueueProcess({ProcessQueueItem(photo.id, ALL_STEPS, photo.path, 0, 0)});
        m_placed.push_back({photo, original, kind});
    }

    void AddPhotos()
    {
        auto const originals = Originals();
        for (int i = 0; i < static_cast<int>(originals.size()); ++i) {
            QImage const image = QImage(originals[i].source).convertToFormat(QImage::Format_RGB888);
            ASSERT_FALSE(image.isNull()) << originals[i].source.toStdString();
            QString const stem = QString("photo%1").arg(i);
            Add(image, stem + ".png", i, "original");
            Add(Resized(image), stem + "-resized.png", i, "resized to 60 %");
            Add(image, stem + "-q60.jpg", i, "JPEG quality 60", "JPG", 60);
            Add(Cropped(image), stem + "-cropped.png", i, "cropped by 5 %");
            Add(Brightened(image), stem + "-brighter.png", i, "brightness +10 %");
            Add(Turned(image), stem + "-turned.png", i, "turned by 2 degrees");
            if (!originals[i].next.isEmpty())
                Add(QImage(originals[i].next).convertToFormat(QImage::Format_RGB888), stem + "-next.png", i,
                    "next frame");
        }
    }

    // Runs the analysis until its worker goes idle; false when it does not within the deadline.
    bool AnalyseUntilIdle(std::function<void()> const& begin)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_idle = false;
        }
        begin();
        std::unique_lock<std::mutex> lock(m_mutex);
        // The worker runs at idle priority: the wait is bounded by the processor time it is given and by
        // a minute in which it does not run at all, not by the clock, so a loaded machine only slows it.
        TestSupport::LowPriorityDeadline deadline(std::chrono::seconds(240), std::chrono::seconds(60));
        if (!deadline.WaitUntil(m_wake, lock, [&] { return m_idle; }))
            ADD_FAILURE() << deadline.Why();
        return m_idle;
    }

    std::unique_ptr<ProcessDataManager> Manager()
    {
        return ProcessDataManager::Create(m_catalogue.source, &m_callback, [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_idle = true;
            ++m_idleCount;
            m_wake.notify_all();
        });
    }

    // The analysis bits left queued for each photo (none when the photo's entry is gone).
    std::map<QString, int> Queue()
    {
        std::map<QString, int> left;
        auto reader = m_catalogue.connection->Read("SELECT id, value FROM process_queue", true);
        reader->Exec({});
        while (reader->Next())
            left[reader->Value(0).toString()] = reader->Value(1).toInt() & KNOWN;
        return left;
    }

    PhotoCatalogue m_catalogue;
    Core::ModelManifest::Entries m_entries;
    NoAnalysisCallBack m_callback;
    std::vector<Placed> m_placed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_idle = false;
    int m_idleCount = 0;
};

TEST_F(SimilarPhotosAnalysisTest, NearCopiesJoinTheirOriginalsGroupAndUnrelatedPhotosNeverShareOne)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    AddPhotos();
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));

    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    std::map<int, std::int64_t> groupOfOriginal;
    for (auto const& placed : m_placed)
        if (placed.kind == "original") {
            ASSERT_EQ(groups.count(placed.photo.id), 1u) << placed.photo.name.toStdString();
            groupOfOriginal[placed.original] = groups.at(placed.photo.id);
        }
    for (auto const& placed : m_placed) {
        SCOPED_TRACE(placed.photo.name.toStdString() + ", " + placed.kind.toStdString());
        ASSERT_EQ(groups.count(placed.photo.id), 1u);
        EXPECT_EQ(groups.at(placed.photo.id), groupOfOriginal.at(placed.original));
    }
    std::set<std::int64_t> distinct;
    for (auto const& [original, group] : groupOfOriginal)
        EXPECT_TRUE(distinct.insert(group).second) << "original " << original << " shares group " << group;

    // The "Similar photos" section lists every photo, each group with its copies.
    EXPECT_EQ(m_catalogue.source->GetChildDataPaths(SystemID::SimilarPhotos, false).size(), m_placed.size());
    for (auto const& placed : m_placed) {
        SCOPED_TRACE(placed.photo.name.toStdString());
        EXPECT_FALSE(m_catalogue.source->GetDataAttribute(placed.photo.id, 6).isEmpty()) << "quality stored";
    }
}

// A photo scaled down to 1600 pixels on its longer side, and a sky over a hill made from it (k picks the
// hill's height and the sky's tint), as an RGB image.
QImage SkyOf(QString const& path, int k)
{
    QImage const read = QImage(path).convertToFormat(QImage::Format_RGB888);
    EXPECT_FALSE(read.isNull()) << path.toStdString();
    cv::Mat photo = cv::Mat(read.height(), read.width(), CV_8UC3, const_cast<uchar*>(read.constBits()),
                            static_cast<std::size_t>(read.bytesPerLine()))
                        .clone();
    if (double const longer = std::max(photo.cols, photo.rows); longer > 1600)
        cv::resize(photo.clone(), photo, cv::Size(), 1600 / longer, 1600 / longer, cv::INTER_AREA);
    cv::Mat const sky = TestSupport::PhotoCopyDetail::Sky(photo, k);
    return QImage(sky.data, sky.cols, sky.rows, static_cast<int>(sky.step), QImage::Format_RGB888).copy();
}

// Two photos of a pale sky over a hill that rises to the right, a violet-grey one over a dark reddish hill
// and a blue one over a grey band, whose grey shapes correlate above the grouping's threshold: each is
// imported with copies of it, and each keeps a group of its own with its copies, told apart by their hues.
TEST_F(SimilarPhotosAnalysisTest, SkiesOfOtherHuesOverLikeShapesKeepGroupsOfTheirOwn)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QImage const skies[] = {SkyOf("/usr/share/backgrounds/warty-final-ubuntu.png", 13),
                            SkyOf(TestSupport::OpencvSamples() + "gradient.png", 20)};
    for (int i = 0; i < 2; ++i) {
        QString const stem = QString("sky%1").arg(i);
        Add(skies[i], stem + ".png", i, "original");
        Add(Resized(skies[i]), stem + "-resized.png", i, "resized to 60 %");
        Add(skies[i], stem + "-q60.jpg", i, "JPEG quality 60", "JPG", 60);
        Add(Turned(skies[i], 3, true), stem + "-turned.png", i, "turned by 3 degrees on black");
    }
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));
    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    for (auto const& placed : m_placed)
        ASSERT_EQ(groups.count(placed.photo.id), 1u) << placed.photo.name.toStdString();
    for (auto const& placed : m_placed) {
        SCOPED_TRACE(placed.photo.name.toStdString() + ", " + placed.kind.toStdString());
        for (auto const& other : m_placed)
            EXPECT_EQ(groups.at(placed.photo.id) == groups.at(other.photo.id), placed.original == other.original)
                << other.photo.name.toStdString();
    }
}

// The catalogue keeps no faces, so the face step has nothing to do: every result is stored and every bit
// leaves the queue (also those that joining a group of similar photos asks for again), for a photo with
// a face as for one without, and the worker goes idle. A later round analyses only what was added since.
TEST_F(SimilarPhotosAnalysisTest, ACatalogueWithoutFacesTablesDrainsEveryBitAndTheWorkerGoesIdle)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QImage const portrait = QImage(TestSupport::SkimageData() + "astronaut.png").convertToFormat(QImage::Format_RGB888);
    QImage const coffee = QImage(TestSupport::SkimageData() + "coffee.png").convertToFormat(QImage::Format_RGB888);
    Add(portrait, "portrait.png", 0, "original");
    Add(Resized(portrait), "portrait-resized.png", 0, "resized to 60 %");
    Add(coffee, "coffee.png", 1, "original");
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));

    auto const drained = [this] {
        EXPECT_EQ(Queue(), (std::map<QString, int>()));
        for (auto const& placed : m_placed) {
            SCOPED_TRACE(placed.photo.name.toStdString());
            EXPECT_FALSE(m_catalogue.source->GetDataAttribute(placed.photo.id, 6).isEmpty()) << "quality stored";
        }
    };
    drained();
    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    EXPECT_EQ(groups.at(m_placed[0].photo.id), groups.at(m_placed[1].photo.id));
    int const rounds = m_idleCount;

    Add(Resized(coffee), "coffee-resized.png", 1, "resized to 60 %");
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->Start(); }));
    drained();
    EXPECT_EQ(m_idleCount, rounds + 1);
}

// Steps left queued after an earlier round loaded the photos (their models came later) keep only their
// own bits: the real signature and BRISQUE get the loaded photo all the same, and the copy joins its
// original's group.
TEST_F(SimilarPhotosAnalysisTest, TaggingAndQualityLeftQueuedWithoutTheImageBitRunOnTheLoadedPhoto)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QImage const coffee = QImage(TestSupport::SkimageData() + "coffee.png").convertToFormat(QImage::Format_RGB888);
    Add(coffee, "coffee.png", 0, "original");
    Add(Resized(coffee), "coffee-resized.png", 0, "resized to 60 %");
    m_catalogue.Sql(QString("UPDATE process_queue SET value = %1").arg(AutoTags | Quality));
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));

    EXPECT_TRUE(Queue().empty());
    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    ASSERT_EQ(groups.count(m_placed[0].photo.id), 1u);
    ASSERT_EQ(groups.count(m_placed[1].photo.id), 1u);
    EXPECT_EQ(groups.at(m_placed[0].photo.id), groups.at(m_placed[1].photo.id));
    for (auto const& placed : m_placed)
        EXPECT_FALSE(m_catalogue.source->GetDataAttribute(placed.photo.id, 6).isEmpty())
            << placed.photo.name.toStdString();
}

// Without a tagger of its own the analysis takes the signature shipped beside the program; a verified
// tagger resource comes first, and one that differs from its entry is passed over.
TEST_F(SimilarPhotosAnalysisTest, AVerifiedTaggerIsChosenBeforeTheShippedSignature)
{
    std::string const signature = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
    EXPECT_EQ(FindAnalysisModels().tagger, signature);
    QString const tagger = PlaceResource("AutoTaggerModel.dat", "a tagger's weights");
    EXPECT_EQ(FindAnalysisModels().tagger, tagger.toStdString());
    QFile file(tagger);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("!");
    file.close();
    EXPECT_EQ(FindAnalysisModels().tagger, signature);
}

// The similar-photos screen as a person sees it: the grid of the section sorted by similarity, each group's
// first row built as the screen builds it, and the photo whose tile shows the star in each group.
class QualityStarTest : public SimilarPhotosAnalysisTest {
protected:
    std::vector<DataModel> StarredPhotos()
    {
        SortCommand sort;
        sort.sortType = SortCommand::SortSimilar;
        sort.direction = SortCommand::Direction0;
        ModelPreview grid(m_catalogue.source, SystemID::SimilarPhotos, 4, sort, false, nullptr);
        int const photos = static_cast<int>(m_placed.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return TilesShown(grid) == photos; }, 10000));
        TestUIController controller;
        controller.state = BriskenState::ViewSimilarPhotos;
        std::vector<DataModel> starred;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QModelIndex const index = grid.index(r, 0);
            if (!(grid.data(index, RoleItemType).value<IItemModelPreview::Type>() & IItemModelPreview::Row))
                continue;
            ItemRowTiles row(controller, index, nullptr);
            row.setData(index);
            for (int i = 0; i < row.TileCount(); ++i) {
                auto* star = row.Tile(i) ? row.Tile(i)->findChild<QLabel*>("qualityStar") : nullptr;
                if (star && !star->isHidden())
                    starred.push_back(row.Tile(i)->GetData());
            }
        }
        return starred;
    }

    static int TilesShown(QAbstractItemModel const& grid)
    {
        int tiles = 0;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QModelIndex const index = grid.index(r, 0);
            if (grid.data(index, RoleItemType).value<IItemModelPreview::Type>() & IItemModelPreview::Row)
                tiles += grid.data(index, RoleCount).toInt();
        }
        return tiles;
    }

    void ExpectOriginalsStarred(int groups)
    {
        auto const starred = StarredPhotos();
        EXPECT_EQ(static_cast<int>(starred.size()), groups);
        for (auto const& photo : starred) {
            auto const placed =
                std::find_if(m_placed.begin(), m_placed.end(), [&](Placed const& p) { return p.photo.id == photo.id; });
            ASSERT_NE(placed, m_placed.end());
            EXPECT_EQ(placed->kind, "original")
                << photo.name.toStdString() << " starred, quality "
                << m_catalogue.source->GetDataAttribute(photo.id, 6).toStdString() << " against the original's "
                << m_catalogue.source->GetDataAttribute(m_placed[placed->original * Copies()].photo.id, 6)
                       .toStdString();
        }
    }

    virtual int Copies() const = 0;
};

// A photo and its re-save at JPEG quality 60, analysed by the real queue: the star marks the photo.
class QualityStarOfAReSaveTest : public QualityStarTest {
protected:
    int Copies() const override { return 2; }
};

TEST_F(QualityStarOfAReSaveTest, TheStarMarksThePhotoNotItsReSave)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QImage const cat = QImage(TestSupport::SkimageData() + "chelsea.png").convertToFormat(QImage::Format_RGB888);
    Add(cat, "chelsea.png", 0, "original");
    Add(cat, "chelsea-q60.jpg", 0, "JPEG quality 60", "JPG", 60);
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));
    ExpectOriginalsStarred(1);
}

// Every real photo with the copies a person would remove: smaller, re-saved at JPEG quality 60, cropped,
// turned, blurred and noisy.
class QualityStarOfTheRealPhotosTest : public QualityStarTest {
protected:
    int Copies() const override { return 7; }
};

TEST_F(QualityStarOfTheRealPhotosTest, TheStarMarksTheOriginalBeforeEachCopyAPersonWouldRemove)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    auto const originals = Originals();
    for (int i = 0; i < static_cast<int>(originals.size()); ++i) {
        QImage const image = QImage(originals[i].source).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(image.isNull()) << originals[i].source.toStdString();
        QString const stem = QString("photo%1").arg(i);
        Add(image, stem + ".png", i, "original");
        Add(Resized(image), stem + "-resized.png", i, "resized to 60 %");
        Add(image, stem + "-q60.jpg", i, "JPEG quality 60", "JPG", 60);
        Add(Cropped(image), stem + "-cropped.png", i, "cropped by 5 %");
        Add(Turned(image), stem + "-turned.png", i, "turned by 2 degrees");
        Add(Blurred(image), stem + "-blurred.png", i, "blurred, sigma 2");
        Add(Noisy(image), stem + "-noisy.png", i, "noise, sigma 25");
    }
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));
    ExpectOriginalsStarred(static_cast<int>(originals.size()));
}

// A camera file of a real photo and what people make of it, each scored as the analysis scores it (its
// metadata, its decoded frame, the quality model and the file's own evidence).
class CameraOriginalScoreTest : public SimilarPhotosAnalysisTest {
protected:
    double Score(QString const& path)
    {
        if (!m_quality) {
            Proc::SettingsEffectImageQualityAssessment settings;
            settings.width = 224;
            settings.height = 224;
            settings.channels = 3;
            settings.modelPath = "/usr/share/opencv4/quality/brisque_model_live.yml";
            m_quality = Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput(
                Proc::SettingsEffectImageQualityAssessment::CLASS_ID, Proc::ImplNames::DEFAULT, {});
            m_quality->SetSettings(settings);
        }
        ioPath const file(path.toStdString());
        auto const metadata = Util::GetMetadata(file);
        SP<Conf::IFormatCodecVideo const> format;
        auto frame = m_loader.LoadFrame(SP<Proc::IDataVideo>(), file, format, metadata);
        return QualityScore(*m_quality, frame, file, metadata);
    }

    QString Path(QString const& name)
    {
        QDir().mkpath(m_catalogue.Folder("camera"));
        return m_catalogue.Folder("camera") + "/" + name;
    }

    static Proc::SettingsColorspaceConverter BlackPad()
    {
        Proc::SettingsColorspaceConverter conversion;
        conversion.SetPadColor(0, 0, 0);
        return conversion;
    }

    Core::PerformanceTimer m_timer;
    Ambrel::Fetchwell m_loader{m_timer, BlackPad()};
    SP<Proc::IOneInputEffectVideo> m_quality;
};

struct CopyKind {
    char const* kind;
    std::function<QImage(QImage const&)> make;
    char const* format;
    int quality;
    // A copy an editor saved with the camera's EXIF; a burst shot is a camera file with its own.
    bool cameraExif;
};

std::vector<CopyKind> const& CopyKinds()
{
    auto const same = [](QImage const& image) { return image; };
    static std::vector<CopyKind> const kinds = {
        {"re-save q75, EXIF kept", same, "JPG", 75, true},
        {"re-save q92, EXIF kept", same, "JPG", 92, true},
        {"re-save q98, EXIF kept", same, "JPG", 98, true},
        {"brighter 10 %, EXIF kept", [](QImage const& i) { return Gained(i, 11, 10); }, "JPG", 92, true},
        {"brighter 30 %, EXIF kept", [](QImage const& i) { return Gained(i, 13, 10); }, "JPG", 92, true},
        {"darker 30 %, EXIF kept", [](QImage const& i) { return Gained(i, 7, 10); }, "JPG", 92, true},
        {"WebP 80", same, "WEBP", 80, false},
        {"turned 3 degrees", [](QImage const& i) { return Turned(i, 3, true); }, "JPG", 92, false},
        {"10 % crop",
         [](QImage const& i) {
             return i.copy(i.width() / 20, i.height() / 20, i.width() * 9 / 10, i.height() * 9 / 10);
         },
         "JPG", 92, false},
        {"60 % copy", Resized, "JPG", 92, false},
        {"blurred, sigma 1.5", [](QImage const& i) { return Blurred(i, 1.5); }, "JPG", 92, false},
        {"noise, sigma 8", [](QImage const& i) { return Noisy(i, 8); }, "JPG", 92, false},
    };
    return kinds;
}

// Each original a camera file at a fine and at a coarse setting of two makers' tables; its copies made from
// its decoded pixels. And two more shots of the scene, camera files too: slightly blurred, noisier.
TEST_F(CameraOriginalScoreTest, TheCameraFileRanksBeforeEveryCopyOfItAndTheSharperShotBeforeTheOthers)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    std::vector<std::tuple<std::string, std::string, std::string>> const camera = {{"Image", "Make", "Velcam"},
                                                                                   {"Image", "Model", "VX-20"}};
    QStringList const photos = {TestSupport::SkimageData() + "astronaut.png", TestSupport::SkimageData() + "coffee.png",
                                TestSupport::OpencvSamples() + "graf1.png"};
    struct Setting {
        int quality;
        double dc;
    };
    for (auto const& photo : photos) {
        QImage const source = QImage(photo).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(source.isNull()) << photo.toStdString();
        for (auto const setting : {Setting{95, 12}, Setting{75, 25}}) {
            QString const stem = QFileInfo(photo).baseName() + QString("-q%1").arg(setting.quality);
            QString const original = Path(stem + ".jpg");
            TestSupport::WriteCameraJpeg(source, original, setting.quality, setting.dc);
            TestSupport::WriteExif(original, camera);
            double const own = Score(original);
            QImage const decoded = QImage(original).convertToFormat(QImage::Format_RGB888);
            for (auto const& copy : CopyKinds()) {
                QString const path = Path(stem + "-" + QString(copy.kind).replace(' ', '_') + "." + copy.format);
                ASSERT_TRUE(copy.make(decoded).save(path, copy.format, copy.quality)) << path.toStdString();
                if (copy.cameraExif)
                    TestSupport::WriteExif(path, camera);
                EXPECT_LT(own, Score(path)) << stem.toStdString() << " against its copy: " << copy.kind;
            }
            for (auto const& [kind, shot] : {std::make_pair("a blurred shot", Blurred(source, 1.0)),
                                             std::make_pair("a noisier shot", Noisy(source, 4, 7))}) {
                QString const path = Path(stem + "-shot.jpg");
                TestSupport::WriteCameraJpeg(shot, path, setting.quality, setting.dc);
                TestSupport::WriteExif(path, camera);
                EXPECT_LT(own, Score(path)) << stem.toStdString() << " against " << kind;
            }
        }
    }
}

// Shots of smooth scenes where the camera's quantisation has smoothed the added noise into what passes for
// texture (a second difference no longer sees it, and BRISQUE takes it for the detail a smooth photo
// lacks): the noisier shot and the blurred one, each a camera file at the same setting, rank after the
// original.
TEST_F(CameraOriginalScoreTest, TheNoisierShotOfASmoothSceneRanksAfterTheOriginalAtTheSameCameraSetting)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    std::vector<std::tuple<std::string, std::string, std::string>> const camera = {{"Image", "Make", "Velcam"},
                                                                                   {"Image", "Model", "VX-20"}};
    struct Scene {
        QString photo;
        int quality;
        double dc;
    };
    QString const samples = TestSupport::OpencvSamples();
    for (auto const& scene : {Scene{samples + "basketball1.png", 85, 12}, Scene{samples + "basketball1.png", 92, 12},
                              Scene{samples + "rubberwhale1.png", 85, 12}, Scene{samples + "building.jpg", 92, 12},
                              Scene{samples + "fruits.jpg", 92, 12}, Scene{samples + "messi5.jpg", 85, 12},
                              Scene{samples + "home.jpg", 75, 25}}) {
        QImage const packaged = QImage(scene.photo).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(packaged.isNull()) << scene.photo.toStdString();
        // Half a block off the packaged file's own 8 x 8 grid, so that the camera file carries no trace of a
        // packaged JPEG's quantisation.
        QImage const source = packaged.copy(4, 4, packaged.width() - 4, packaged.height() - 4);
        QString const stem = QFileInfo(scene.photo).baseName() + QString("-q%1").arg(scene.quality);
        QString const original = Path(stem + ".jpg");
        TestSupport::WriteCameraJpeg(source, original, scene.quality, scene.dc);
        TestSupport::WriteExif(original, camera);
        double const own = Score(original);
        for (auto const& [kind, shot] : {std::make_pair("a noisier shot", Noisy(source, 4, 7)),
                                         std::make_pair("a blurred shot", Blurred(source, 1.0))}) {
            QString const path = Path(stem + "-shot.jpg");
            TestSupport::WriteCameraJpeg(shot, path, scene.quality, scene.dc);
            TestSupport::WriteExif(path, camera);
            EXPECT_LT(own, Score(path)) << stem.toStdString() << " against " << kind;
        }
    }
}

// An original that is no camera file, as packaged, downloaded and edited photos are: an editor's export
// without camera metadata, straight from the photo or of a photo it had itself saved before (so that its
// coefficients carry the trace of that first, coarser save). What a person makes of it ranks after it: a
// WebP, a coarser re-save, whose own steps hide the trace, and a brighter copy saved as the export was,
// whose highlights clip where the export showed the photo's grain.
TEST_F(CameraOriginalScoreTest, AnEditorsExportRanksBeforeItsWebpItsCoarserReSaveItsBrighterAndItsTurnedCopy)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    struct Copy {
        char const* kind;
        std::function<QImage(QImage const&)> make;
        char const* format;
        int quality;
        // Also made of the export that carries a first save's trace.
        bool ofTheTracedExport;
    };
    auto const same = [](QImage const& image) { return image; };
    auto const brighter = [](QImage const& image) { return Gained(image, 5, 4); };
    auto const turned = [](QImage const& image) { return Turned(image, 2, true); };
    std::vector<Copy> const copies = {{"WebP 60", same, "WEBP", 60, true},
                                      {"WebP 80", same, "WEBP", 80, true},
                                      {"re-save q45", same, "JPG", 45, true},
                                      {"brighter 25 %", brighter, "JPG", 92, false},
                                      {"turned 2 degrees on black", turned, "JPG", 92, true}};
    struct Photo {
        QString path;
        // Whose brighter copy keeps enough unclipped blocks to show the first save's trace.
        bool brighterKeepsTheTrace;
    };
    QString const data = TestSupport::SkimageData();
    for (auto const& photo :
         {Photo{data + "astronaut.png", true}, Photo{data + "coffee.png", true}, Photo{data + "chelsea.png", false}}) {
        QImage const source = QImage(photo.path).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(source.isNull()) << photo.path.toStdString();
        QString const stem = QFileInfo(photo.path).baseName();
        QString const first = Path(stem + "-first.jpg");
        ASSERT_TRUE(source.save(first, "JPG", 75));
        for (bool const traced : {false, true}) {
            char const* const kind = traced ? "an export of an earlier save" : "an export";
            QString const original = Path(stem + "-" + QString(kind).replace(' ', '_') + ".jpg");
            QImage const from = traced ? QImage(first).convertToFormat(QImage::Format_RGB888) : source;
            ASSERT_TRUE(from.save(original, "JPG", 92));
            double const own = Score(original);
            QImage const decoded = QImage(original).convertToFormat(QImage::Format_RGB888);
            for (auto const& copy : copies) {
                if (traced && !copy.ofTheTracedExport && !photo.brighterKeepsTheTrace)
                    continue;
                QString const path = Path(stem + "-" + QString(copy.kind).replace(' ', '_') + "." + copy.format);
                ASSERT_TRUE(copy.make(decoded).save(path, copy.format, copy.quality)) << path.toStdString();
                EXPECT_LT(own, Score(path))
                    << stem.toStdString() << ", " << kind << ", against its copy: " << copy.kind;
            }
        }
    }
}

// An editor's export (JFIF, no camera metadata) and a crop of it saved at a finer quality: the crop cut no
// multiple of 8 pixels off the left or the top, so that its own grid shows no trace of the export's
// coarser steps, which the shifted grid still shows. The crop ranks after the export it was cut from.
TEST_F(CameraOriginalScoreTest, ACropOffTheGridRanksAfterTheCoarserExportItWasCutFrom)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    QString const data = TestSupport::SkimageData();
    for (auto const& photo : {data + "astronaut.png", data + "coffee.png", data + "chelsea.png"}) {
        QImage const source = QImage(photo).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(source.isNull()) << photo.toStdString();
        QString const stem = QFileInfo(photo).baseName();
        QString const exported = Path(stem + "-export.jpg");
        ASSERT_TRUE(source.save(exported, "JPG", 80));
        double const own = Score(exported);
        QImage const decoded = QImage(exported).convertToFormat(QImage::Format_RGB888);
        int const width = decoded.width(), height = decoded.height();
        struct Cut {
            char const* kind;
            QRect kept;
        };
        // A twentieth of these photos' sides is no multiple of 8 pixels.
        int const left = width / 20, top = height / 20;
        for (auto const& cut : {Cut{"a 10 % crop", QRect(left, top, width - 2 * left, height - 2 * top)},
                                Cut{"a 5 % corner crop", QRect(left, top, width - left, height - top)}}) {
            QString const path = Path(stem + "-" + QString(cut.kind).replace(' ', '_') + ".jpg");
            ASSERT_TRUE(decoded.copy(cut.kept).save(path, "JPG", 92));
            EXPECT_LT(own, Score(path)) << stem.toStdString() << " against " << cut.kind;
        }
    }
}

// An editor's export (JFIF, no camera metadata) and a brighter copy of it saved at a finer quality, whose
// gain clipped highlights that the export held: the copy ranks after the export.
TEST_F(CameraOriginalScoreTest, ABrighterCopyWhoseHighlightsClippedRanksAfterTheCoarserExport)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    struct Copy {
        QString photo;
        int percent;
    };
    QString const data = TestSupport::SkimageData();
    for (auto const& copy : {Copy{data + "astronaut.png", 20}, Copy{data + "astronaut.png", 30},
                             Copy{data + "coffee.png", 20}, Copy{data + "coffee.png", 30},
                             Copy{data + "chelsea.png", 30}, Copy{TestSupport::OpencvSamples() + "fruits.jpg", 20}}) {
        QImage const source = QImage(copy.photo).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(source.isNull()) << copy.photo.toStdString();
        QString const stem = QFileInfo(copy.photo).baseName();
        QString const exported = Path(stem + "-export.jpg");
        ASSERT_TRUE(source.save(exported, "JPG", 85));
        QImage const decoded = QImage(exported).convertToFormat(QImage::Format_RGB888);
        QString const path = Path(stem + QString("-brighter%1.jpg").arg(copy.percent));
        ASSERT_TRUE(Gained(decoded, 100 + copy.percent, 100).save(path, "JPG", 92));
        EXPECT_LT(Score(exported), Score(path))
            << stem.toStdString() << " against its copy " << copy.percent << " % brighter";
    }
}

} // namespace
} // namespace Kelvor::Brisken::Test
