/*
 * Reads the catalogue tree, taking over the few ids that need special handling and passing the
 * rest to the base class. A read fills a DataBaseIntermediary made for that one call, hands it to
 * the store and takes the result out of it. Reading a single item first asks the tag cache which
 * of two store calls fits. Counts go through a second cache, in which an entry holds only while
 * the catalogue's change stamp stays the same. Each cache has its own mutex, and neither holds it
 * while the store is queried.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBaseSpecial.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseIntermediary.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

// Keeps only the reference and calls nothing on the source, which is still under construction when
// its initializer list passes *this here.
DataSourceDataBaseSpecial::TagsCache::TagsCache(DataSourceDataBaseSpecial const& source) : m_source(source)
{}

bool DataSourceDataBaseSpecial::TagsCache::IsTag(QString const& id) const
{
    {
        // The inner block ends the lock's life before the query below. Answers of false are kept
        // as well, so an ordinary item's parent is looked up once, not at each read.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const found = m_answers.find(id);
        if (found != m_answers.end())
            return found->second;
    }
    // Asked without the map's lock: the query takes the catalogue's lock, which another thread may hold.
    bool const isTag = m_source.GetParentData(id).id == SystemID::Tags;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Two threads may both miss and both query. emplace keeps the entry that came first, and both
    // callers return that one.
    return m_answers.emplace(id, isTag).first->second;
}

// An entry kept as {"7", 12} answers 12 for stamp "7" and nothing for stamp "8". The outdated
// entry stays in the map until Keep replaces it.
std::optional<int> DataSourceDataBaseSpecial::CountCache::Find(QString const& id, QString const& stamp) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto const found = m_counts.find(id);
    if (found == m_counts.end() || found->second.first != stamp)
        return std::nullopt;
    return found->second.second;
}

void DataSourceDataBaseSpecial::CountCache::Keep(QString const& id, QString const& stamp, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Assignment replaces the older pair, where emplace would leave it in place and make every
    // later Find with the new stamp miss.
    m_counts[id] = {stamp, count};
}

std::unique_ptr<IDataSource> DataSourceDataBaseSpecial::Create(std::unique_ptr<DataBaseImpl>&& store,
                                                               IDataSourceEventHandler& handler)
{
    return std::make_unique<DataSourceDataBaseSpecial>(std::move(store), handler);
}

DataSourceDataBaseSpecial::DataSourceDataBaseSpecial(std::unique_ptr<DataBaseImpl>&& store,
                                                     IDataSourceEventHandler& handler)
    : DataSourceDataBase(std::move(store), handler), m_tagsCache(std::make_unique<TagsCache>(*this)),
      m_countCache(std::make_unique<CountCache>())
{}

DataSourceDataBaseSpecial::~DataSourceDataBaseSpecial() = default;

DataModels DataSourceDataBaseSpecial::GetChildDataSimple(QString const& id, bool archive) const
{
    // Only the tags folder itself is read with localized names here; the children of a single tag
    // go through the base class.
    if (id != SystemID::Tags)
        return DataSourceDataBase::GetChildDataSimple(id, archive);
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetArchiveMode(archive);
    Store().GetChildrenLocalized(carrier);
    return carrier.TakeData();
}

DataModels DataSourceDataBaseSpecial::GetChildrenWithGeo(QString const& id, bool archive) const
{
    if (id != SystemID::Unordered)
        return DataSourceDataBase::GetChildrenWithGeo(id, archive);
    // The stamp is read before the rows, so that a change made meanwhile leaves the kept count stale
    // in the cache's eyes rather than taken for current.
    QString const stamp = ChangeStamp();
    DataBaseIntermediary carrier;
    carrier.SetArchiveMode(archive);
    Store().GetChildDataWithGeoUnordered(carrier);
    DataModels photos = carrier.TakeData();
    m_countCache->Keep(id, stamp, static_cast<int>(photos.size()));
    return photos;
}

DataSourceDataBaseSpecial::AttributeMap DataSourceDataBaseSpecial::GetChildDataAttributes(
    QString const& id, DataAttributeId const& attribute, bool archive) const
{
    // The result is whatever the base class gives for AllPhotos; it is not narrowed here to the
    // items the unordered folder lists.
    return DataSourceDataBase::GetChildDataAttributes(id == SystemID::Unordered ? SystemID::AllPhotos : id, attribute,
                                                      archive);
}

DataModel DataSourceDataBaseSpecial::GetData(QString const& id) const
{
    // On a miss IsTag calls GetParentData on this same object. Should that ever read the same id
    // through GetData, the two would call each other without end.
    if (!m_tagsCache->IsTag(id))
        return DataSourceDataBase::GetData(id);
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    Store().GetDataLocalized(carrier);
    return FirstOrThrow(carrier, id);
}

int DataSourceDataBaseSpecial::GetChildrenCount(QString const& id) const
{
    // Costs one stamp query even on a hit. The order matters: if the stamp moves from "7" to "8"
    // before the count is read, the count is kept under "7" and the next call, asking with "8",
    // reads it again.
    QString const stamp = ChangeStamp();
    if (auto const known = m_countCache->Find(id, stamp))
        return *known;
    int const count = ReadChildrenCount(id);
    m_countCache->Keep(id, stamp, count);
    return count;
}

QString DataSourceDataBaseSpecial::ChangeStamp() const
{
    DataBaseIntermediary carrier;
    Store().GetChangeStamp(carrier);
    return carrier.GetStringValue();
}

int DataSourceDataBaseSpecial::ReadChildrenCount(QString const& id) const
{
    // The id is set for all three calls, but it is the branch taken here that picks the query for
    // the two computed folders.
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    if (id == SystemID::Unordered)
        Store().GetUnorderedCount(carrier);
    else if (id == SystemID::Archive)
        Store().GetArchiveCount(carrier);
    else
        Store().GetChildrenCount(carrier);
    return carrier.GetIntValue();
}

} // namespace Kelvor::Brisken
