#include "BriskenUI/Engine/Application/PreviewDataController.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <glog/logging.h>

#include <algorithm>
#include <random>

namespace Kelvor::Brisken {
namespace {

constexpr std::size_t COLLAGE_SIZE = 4;
// How many photos per missing one are read at random before the whole album is.
constexpr std::size_t SAMPLE_FACTOR = 4;

bool Contains(DataModels const& records, QString const& id)
{
    return std::any_of(records.begin(), records.end(), [&id](DataModel const& record) { return record.id == id; });
}

} // namespace

PreviewDataController::WriteCache::WriteCache(IDataSource& dataSource) : m_dataSource(dataSource)
{
    setSingleShot(true);
    setInterval(FLUSH_DELAY_MS);
    connect(this, &QTimer::timeout, this, &WriteCache::Flush);
}

DataModels PreviewDataController::WriteCache::Get(QString const& albumId)
{
    DataModels result = m_dataSource.GetCollagePreviewData(albumId);
    auto const pending = m_addPhotos.find(albumId);
    if (pending == m_addPhotos.end())
        return result;
    for (auto it = pending->second.begin(); it != pending->second.end();) {
        if (Contains(result, it->id))
            it = pending->second.erase(it);
        else
            ++it;
    }
    result.insert(result.end(), pending->second.begin(), pending->second.end());
    return result;
}

void PreviewDataController::WriteCache::Forget(QString const& photoId)
{
    m_removeIds.insert(photoId);
    start();
}

void PreviewDataController::WriteCache::Remember(QString const& albumId, DataModels const& photos)
{
    m_addPhotos[albumId].insert(photos.begin(), photos.end());
    start();
}

void PreviewDataController::WriteCache::Flush()
{
    if (!m_removeIds.empty()) {
        m_dataSource.RemoveCollagePreviewIds(std::vector<QString>(m_removeIds.begin(), m_removeIds.end()));
        m_removeIds.clear();
    }
    if (m_addPhotos.empty())
        return;
    std::vector<std::pair<QString, std::vector<QString>>> choices;
    for (auto const& [albumId, photos] : m_addPhotos) {
        std::vector<QString> ids;
        for (auto const& photo : photos)
            ids.push_back(photo.id);
        choices.emplace_back(albumId, std::move(ids));
    }
    m_dataSource.AddCollagePreviewIds(choices);
    m_addPhotos.clear();
}

PreviewDataController::PreviewDataController(std::shared_ptr<IDataSource> dataSource, QObject* parent)
    : QObject(parent), m_dataSource(std::move(dataSource)), m_writeCache(std::make_unique<WriteCache>(*m_dataSource))
{
    using Util::ObjectsConnector;
    if (!ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                            SLOT(OnGetPathsForPreviewCollage(const QString&, std::vector<ioPath>&)),
                                            false))
        LOG(ERROR) << "Collage requests have no receiver";
    if (!ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_DATA_FOR_FACE_PREVIEW, this,
                                            SLOT(OnGetDataForFacePreview(const QString&, FaceDataModel&)), false))
        LOG(ERROR) << "Face preview requests have no receiver";
}

PreviewDataController::~PreviewDataController() = default;

void PreviewDataController::OnGetPathsForPreviewCollage(QString const& albumId, std::vector<ioPath>& paths)
{
    DataModels stored;
    for (auto const& photo : m_writeCache->Get(albumId)) {
        if (!photo.IsNotLost()) {
            m_writeCache->Forget(photo.id);
            continue;
        }
        paths.push_back(photo.path);
        stored.push_back(photo);
    }
    if (stored.size() < COLLAGE_SIZE) {
        DataModels const chosen = ChooseNew(albumId, stored, COLLAGE_SIZE - stored.size());
        for (auto const& photo : chosen)
            paths.push_back(photo.path);
        if (!chosen.empty())
            m_writeCache->Remember(albumId, chosen);
    }
    if (paths.size() > COLLAGE_SIZE)
        paths.resize(COLLAGE_SIZE);
}

void PreviewDataController::OnGetDataForFacePreview(QString const& personId, FaceDataModel& face)
{
    face = m_dataSource->GetPreviewFaceData(personId);
}

DataModels PreviewDataController::ChooseNew(QString const& albumId, DataModels const& stored, std::size_t wanted) const
{
    if (wanted == 0)
        return {};
    // A random few of the album's photos are enough unless too many of them are lost or shown
    // already; only then is every photo of the album looked at. Either way the choice is uniform
    // over the photos that are there and not shown.
    int const sampled = static_cast<int>(stored.size() + wanted * SAMPLE_FACTOR);
    DataModels sample = m_dataSource->GetChildDataPathsSample(albumId, sampled);
    bool const whole = sample.size() < static_cast<std::size_t>(sampled);
    DataModels chosen = Pick(std::move(sample), stored, wanted);
    if (chosen.size() == wanted || whole)
        return chosen;
    return Pick(m_dataSource->GetChildDataPaths(albumId, false), stored, wanted);
}

// Up to `wanted` photos in a random order that are neither lost nor stored; each file is looked
// for only until enough are found.
DataModels PreviewDataController::Pick(DataModels&& candidates, DataModels const& stored, std::size_t wanted)
{
    std::mt19937 generator{std::random_device{}()};
    std::shuffle(candidates.begin(), candidates.end(), generator);
    DataModels chosen;
    for (auto& photo : candidates) {
        if (chosen.size() == wanted)
            break;
        if (!Contains(stored, photo.id) && !photo.IsLost())
            chosen.push_back(std::move(photo));
    }
    return chosen;
}

} // namespace Kelvor::Brisken
