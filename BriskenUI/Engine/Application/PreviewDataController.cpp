#include "BriskenUI/Engine/Application/PreviewDataController.h"

#include "Oskelt/HandedOverRunnable.h"
#include "Oskelt/QueuedCall.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "DataBase/YieldingReads.h"

#include "Oskelt/ObjectsConnector.h"

#include <QCoreApplication>
#include <QPointer>

#include <glog/logging.h>

#include <algorithm>
#include <random>

namespace Kelvor::Brisken {
namespace {

constexpr std::size_t COLLAGE_SIZE = 4;
// How many photos per missing one are read at random before the whole album is.
constexpr std::size_t SAMPLE_FACTOR = 4;
// The smallest sample: an album with no more photos than this is read whole on the spot; a larger one
// whose sample finds too few files is read whole off the GUI thread, so that a tile costs the same for
// every size of album.
constexpr std::size_t WALK_LIMIT = 64;
constexpr int SEARCH_DELAY_MS = 1000;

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
    m_searches.setMaxThreadCount(1);
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(SEARCH_DELAY_MS);
    connect(&m_searchDelay, &QTimer::timeout, this, &PreviewDataController::StartSearches);
    using Util::ObjectsConnector;
    if (!ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                            SLOT(OnGetPathsForPreviewCollage(const QString&, std::vector<ioPath>&)),
                                            false))
        LOG(ERROR) << "Collage requests have no receiver";
    if (!ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_DATA_FOR_FACE_PREVIEW, this,
                                            SLOT(OnGetDataForFacePreview(const QString&, FaceDataModel&)), false))
        LOG(ERROR) << "Face preview requests have no receiver";
}

PreviewDataController::~PreviewDataController()
{
    m_searches.waitForDone();
}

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

DataModels PreviewDataController::ChooseNew(QString const& albumId, DataModels const& stored, std::size_t wanted)
{
    if (wanted == 0)
        return {};
    // A random few of the album's photos are enough unless too many of them are lost or shown
    // already; only then is every photo of the album looked at, after the tile is shown. Either way
    // the choice is uniform over the photos that are there and not shown.
    int const sampled = static_cast<int>(std::max(stored.size() + wanted * SAMPLE_FACTOR, WALK_LIMIT));
    // Drawing a sample orders every member of the album at random: for an album of more members than
    // the sample the draw is made off the GUI thread, and the tile shows its choice when it asks again.
    if (!Small(albumId)) {
        SampleLater(albumId, stored, wanted, sampled);
        return {};
    }
    DataModels sample = m_dataSource->GetChildDataPathsSample(albumId, sampled);
    bool const whole = sample.size() < static_cast<std::size_t>(sampled);
    DataModels chosen = Pick(std::move(sample), stored, wanted);
    if (chosen.size() < wanted && !whole)
        SearchWholeAlbum(albumId, stored, chosen, wanted);
    return chosen;
}

// An album whose count cannot be read is taken for a small one: it is read on the spot, as before.
bool PreviewDataController::Small(QString const& albumId) const
{
    try {
        return m_dataSource->GetChildrenCount(albumId) <= static_cast<int>(WALK_LIMIT);
    } catch (std::exception const& e) {
        LOG(WARNING) << "The members of album " << albumId.toStdString() << " could not be counted: " << e.what();
        return true;
    }
}

// The same draw as on the spot, on the searches' thread, as reads that give way to the GUI thread.
void PreviewDataController::SampleLater(QString const& albumId, DataModels const& stored, std::size_t wanted,
                                        int sampled)
{
    if (!m_sampling.insert(albumId).second)
        return;
    QPointer<PreviewDataController> receiver(this);
    Util::HandedOverRunnable::Start(m_searches, [dataSource = m_dataSource, albumId, stored, wanted, sampled,
                                                 receiver]() {
        DataModels chosen;
        bool whole = true;
        Ambrel::YieldingReads yielding;
        for (bool done = false; !done;) {
            yielding.Clear();
            try {
                DataModels sample = dataSource->GetChildDataPathsSample(albumId, sampled);
                whole = sample.size() < static_cast<std::size_t>(sampled);
                chosen = Pick(std::move(sample), stored, wanted);
                done = !yielding.Yielded();
            } catch (std::exception const& e) {
                chosen.clear();
                whole = true;
                done = !yielding.Yielded();
                if (done)
                    LOG(WARNING) << "A sample of album " << albumId.toStdString() << " could not be read: " << e.what();
            }
        }
        Util::QueueCall(qApp, [receiver, albumId, stored, wanted, chosen = std::move(chosen), whole] {
            if (receiver)
                receiver->OnSampled(albumId, stored, wanted, chosen, whole);
        });
    });
}

void PreviewDataController::OnSampled(QString const& albumId, DataModels const& stored, std::size_t wanted,
                                      DataModels const& chosen, bool whole)
{
    m_sampling.erase(albumId);
    if (chosen.size() < wanted && !whole)
        SearchWholeAlbum(albumId, stored, chosen, wanted);
    if (chosen.empty())
        return;
    m_writeCache->Remember(albumId, chosen);
    emit collageFound(albumId);
}

// The photos found later are remembered as a choice of the tile's own; the tile shows them when it
// asks again, which `collageFound` prompts.
void PreviewDataController::SearchWholeAlbum(QString const& albumId, DataModels const& stored, DataModels const& chosen,
                                             std::size_t wanted)
{
    if (!m_searched.insert(albumId).second)
        return;
    DataModels known = stored;
    known.insert(known.end(), chosen.begin(), chosen.end());
    m_pendingSearches.push_back({albumId, std::move(known), wanted - chosen.size()});
    m_searchDelay.start();
}

// The searches wait until the tiles have stopped asking, so that they do not hold up a screen being
// painted; their reads give way to the GUI thread whenever it waits for the catalogue, and start again.
void PreviewDataController::StartSearches()
{
    QPointer<PreviewDataController> receiver(this);
    for (auto& search : m_pendingSearches)
        Util::HandedOverRunnable::Start(m_searches, [dataSource = m_dataSource, search = std::move(search),
                                                     receiver]() {
            DataModels found;
            Ambrel::YieldingReads yielding;
            for (bool done = false; !done;) {
                yielding.Clear();
                try {
                    found = Pick(dataSource->GetChildDataPaths(search.albumId, false), search.known, search.more);
                    done = !yielding.Yielded();
                } catch (std::exception const& e) {
                    found.clear();
                    done = !yielding.Yielded();
                    if (done)
                        LOG(WARNING) << "The photos of album " << search.albumId.toStdString()
                                     << " could not be read: " << e.what();
                }
            }
            Util::QueueCall(qApp, [receiver, albumId = search.albumId, found = std::move(found)] {
                if (receiver)
                    receiver->OnWholeAlbumSearched(albumId, found);
            });
        });
    m_pendingSearches.clear();
}

void PreviewDataController::OnWholeAlbumSearched(QString const& albumId, DataModels const& found)
{
    m_searched.erase(albumId);
    if (found.empty())
        return;
    m_writeCache->Remember(albumId, found);
    emit collageFound(albumId);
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
