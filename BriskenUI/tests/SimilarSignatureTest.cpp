#include "PhotoCatalogue.h"
#include "RunAloneWithTheRealEffects.h"

#include "NearCopyPhotos.h"
#include "ToneEffectsLoader.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"

#include "TestSupport/LowPriorityDeadline.h"
#include "TestSupport/RealPhotos.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// 5 % of the width and of the height trimmed at the top and at the left.
QImage CornerCropped(QImage const& image)
{
    int const dx = image.width() * 5 / 100, dy = image.height() * 5 / 100;
    return image.copy(dx, dy, image.width() - dx, image.height() - dy);
}

QImage Resized(QImage const& image)
{
    return image.scaled(image.width() * 6 / 10, image.height() * 6 / 10, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// The real photos of the analysis tests: portraits, animals, food, buildings, a painting, two bursts.
QStringList Originals()
{
    QStringList originals;
    for (auto const& photo : TestSupport::RealPhotoCatalogue())
        originals << TestSupport::RealPhotoSource(photo);
    originals << TestSupport::OpencvSamples() + "basketball1.png" << TestSupport::OpencvSamples() + "rubberwhale1.png";
    return originals;
}

struct Placed {
    DataModel photo;
    int original = 0;
    QString kind;
};

// Real photos and copies of them in a catalogue of the version the program makes, analysed by the real
// queue with the models this machine has (the image signature shipped beside the program among them).
class SimilarSignatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("BRISKEN_DATA_DIR", m_catalogue.Folder("data").toUtf8());
        m_catalogue.Sql("DELETE FROM process_queue");
        for (auto const& path : {std::string("/usr/share/opencv4/quality/brisque_model_live.yml"),
                                 std::string("/usr/share/opencv4/quality/brisque_range_live.yml"),
                                 std::string("/usr/share/dlib/shape_predictor_68_face_landmarks.dat"),
                                 (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string()})
            m_entries[ioPath(path).filename().utf8string()] = Core::ModelManifest::Find(ioPath(path));
        QFile pool(QString::fromStdString(TAGGER_STAND_IN_MODEL));
        ASSERT_TRUE(pool.open(QIODevice::ReadOnly));
        QByteArray const bytes = pool.readAll();
        QString const libraries = m_catalogue.Folder("data/resources/libraries");
        QDir().mkpath(libraries);
        QFile file(libraries + "/FaceRecognitionModel.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        m_entries["FaceRecognitionModel.dat"] = {
            static_cast<std::uint64_t>(bytes.size()),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
            {}};
        Core::ModelManifest::SetManifest(m_entries);
    }
    void TearDown() override
    {
        Core::ModelManifest::SetManifest(std::nullopt);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    void Add(QImage const& image, QString const& name, int original, QString const& kind, bool queued)
    {
        auto photo = m_catalogue.AddPhoto("photos", name, QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        ASSERT_TRUE(image.save(photo.path.toQString(), "PNG")) << name.toStdString();
        if (queued)
            m_catalogue.source->EnqueueProcess({ProcessQueueItem(photo.id, ALL_STEPS, photo.path, 0, 0)});
        m_placed.push_back({photo, original, kind});
    }

    // Each original with a copy at 60 %, one 10 % brighter and one cropped by 5 % at one corner.
    void AddPhotos(int originals, bool queued)
    {
        QStringList const sources = Originals();
        for (int i = 0; i < std::min(originals, static_cast<int>(sources.size())); ++i) {
            QImage const image = QImage(sources[i]).convertToFormat(QImage::Format_RGB888);
            ASSERT_FALSE(image.isNull()) << sources[i].toStdString();
            QString const stem = QString("photo%1").arg(i);
            Add(image, stem + ".png", i, "original", queued);
            Add(Resized(image), stem + "-resized.png", i, "resized to 60 %", queued);
            Add(Brightened(image), stem + "-brighter.png", i, "brightness +10 %", queued);
            Add(CornerCropped(image), stem + "-corner.png", i, "cropped by 5 % at the top left", queued);
        }
    }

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
            m_wake.notify_all();
        });
    }

    // Every copy in its original's group, and no two originals in one.
    void ExpectCopiesWithTheirOriginals()
    {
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
    }

    PhotoCatalogue m_catalogue;
    Core::ModelManifest::Entries m_entries;
    NoAnalysisCallBack m_callback;
    std::vector<Placed> m_placed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_idle = false;
};

TEST_F(SimilarSignatureTest, ACornerCropJoinsItsOriginalsGroupAndUnrelatedOriginalsStayApart)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    AddPhotos(static_cast<int>(Originals().size()), true);
    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));
    ExpectCopiesWithTheirOriginals();
}

// A catalogue analysed before holds groups of vectors of another signature, recorded with no version:
// here every photo in one group whose centre is 35 values long. Its photos are analysed again and
// grouped by the signature of now; a later start finds the version kept and queues nothing again.
TEST_F(SimilarSignatureTest, GroupsOfAnotherSignatureAreDroppedAndTheirPhotosGroupedAgain)
{
    if (RanAloneInAProcessOfItsOwn())
        return;
    LoadNeuralEffects();
    AddPhotos(4, false);
    std::vector<QString> ids;
    for (auto const& placed : m_placed)
        ids.push_back(placed.photo.id);
    std::vector<float> old(35);
    for (std::size_t k = 0; k < old.size(); ++k)
        old[k] = static_cast<float>(k % 7) - 3.0f;
    m_catalogue.source->AddNewCluster(Cluster(old, static_cast<int>(ids.size())), ids);
    m_catalogue.Sql("DELETE FROM process_queue");

    auto manager = Manager();
    ASSERT_TRUE(AnalyseUntilIdle([&] { manager->SetReady(FindAnalysisModels()); }));
    ExpectCopiesWithTheirOriginals();
    auto const clusters = m_catalogue.source->GetAllClusters();
    EXPECT_EQ(clusters.size(), 4u);
    for (auto const& cluster : clusters)
        EXPECT_EQ(cluster.descriptor.size(), 158u + 8u); // the correlated values and the colours

    auto const groups = m_catalogue.source->GetSimilarPhotoId();
    manager->SetReady(FindAnalysisModels());
    auto reader = m_catalogue.connection->Read("SELECT count(*) FROM process_queue WHERE value & 8 <> 0", true);
    reader->Exec({});
    ASSERT_TRUE(reader->Next());
    EXPECT_EQ(reader->Value(0).toInt(), 0) << "photos queued again for their vectors";
    EXPECT_EQ(m_catalogue.source->GetSimilarPhotoId(), groups);
}

} // namespace
} // namespace Kelvor::Brisken::Test
