/*
 * Holds the inputs and the answers of one store call in a single private block of fields, with
 * plain setters and getters over it. The caller fills some fields, the store reads them and writes
 * its answer into the same object, and the caller then reads that answer. Several fields serve
 * both directions or several operations, so what a field means depends on the call the carrier was
 * filled for. A getter does not tell whether its field was set; an unset field gives its initial
 * value.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseIntermediary.h"

namespace Kelvor::Brisken {

// The fields stand alone except for data and addDataResult, which go together by index: the result
// at position 2 tells what became of the item at position 2.
struct DataBaseIntermediary::Impl {
    // Input records, answer records, or both at once: for some calls the source reads the answer
    // from behind the records it put in.
    std::vector<DataModel> data;
    QString id;
    ItemType type = ItemType::Photo;
    AttributeMap attributes;
    QDateTime importDate;
    std::map<QString, int> permutation;
    std::vector<QString> tags;
    bool archiveMode = false;
    DataAttributeId dataAttributeId = -1;
    QString stringValue;
    // A limit on the way in, or a count or a yes/no on the way back. GetChildDataPathsSample
    // passes its count here, while HasChildren reads any nonzero value as true.
    int intValue = 0;
    // Pairs of a parent id and its child ids. Being a vector, it keeps the order of adding and may
    // hold the same parent twice.
    std::vector<std::pair<QString, std::vector<QString>>> childrenData;
    std::vector<QString> idList;
    std::vector<ProcessQueueItem> processQueue;
    std::vector<AddDataResult> addDataResult;
};

DataBaseIntermediary::DataBaseIntermediary() : m_impl(std::make_unique<Impl>())
{}

DataBaseIntermediary::DataBaseIntermediary(std::vector<QString> const& ids) : DataBaseIntermediary()
{
    // The delegated constructor has already created m_impl, so it can be used here.
    m_impl->data = DataModel::FromId(ids);
}

// Defined here, where Impl is a complete type; unique_ptr could not delete it from the header,
// which only declares it.
DataBaseIntermediary::~DataBaseIntermediary() = default;

void DataBaseIntermediary::AddData(QString const& id, QString const& name, int type, ioPath const& path,
                                   QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                                   unsigned long long geoId, QString const& placeName, QString const& countryName)
{
    // The record takes the name before the id, the reverse of this method's parameters. Both are
    // QString, so a swap would compile without a word. The type number is cast without a range
    // check, so it must already be a value of ItemType.
    m_impl->data.emplace_back(name, id, static_cast<ItemType>(type), path, dateTime, fileSize,
                              DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

void DataBaseIntermediary::AddData(DataModel&& item)
{
    m_impl->data.push_back(std::move(item));
}

void DataBaseIntermediary::ReserveData(std::size_t count)
{
    // Counts on top of what is held: with 3 items present and a count of 5, room is made for 8.
    // The size itself does not change.
    m_impl->data.reserve(m_impl->data.size() + count);
}

void DataBaseIntermediary::AddAttribute(QString const& id, int attributeId, QString const& value)
{
    // The first value for an id creates its list. Later ones are appended, so the same attribute
    // added twice gives two entries.
    m_impl->attributes[id].emplace_back(attributeId, value);
}

QString const& DataBaseIntermediary::GetId() const
{
    return m_impl->id;
}
ItemType DataBaseIntermediary::GetType() const
{
    return m_impl->type;
}
int DataBaseIntermediary::GetSizeData() const
{
    return static_cast<int>(m_impl->data.size());
}

std::vector<std::pair<int, QString>> DataBaseIntermediary::GetAttributes(QString const& id) const
{
    // Uses find rather than operator[], which would insert an empty list for an unknown id and is
    // not available on a const map.
    auto const found = m_impl->attributes.find(id);
    if (found == m_impl->attributes.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

DataAttributeId DataBaseIntermediary::GetDataAttribute() const
{
    return m_impl->dataAttributeId;
}
std::vector<QString> DataBaseIntermediary::GetDataIds() const
{
    return DataModel::ToIds(m_impl->data);
}
QString const& DataBaseIntermediary::GetDataId(int index) const
{
    // The index is not checked here or in the other per-item methods; it must be at least 0 and
    // below GetSizeData(). The returned reference points into the vector and dies when an added
    // item makes it reallocate.
    return m_impl->data[index].id;
}
QString const& DataBaseIntermediary::GetDataName(int index) const
{
    return m_impl->data[index].name;
}
ItemType DataBaseIntermediary::GetDataType(int index) const
{
    return m_impl->data[index].type;
}
ioPath const& DataBaseIntermediary::GetDataPath(int index) const
{
    return m_impl->data[index].path;
}
QDateTime const& DataBaseIntermediary::GetDate(int index) const
{
    return m_impl->data[index].date_time;
}
QDateTime const& DataBaseIntermediary::GetImportDate() const
{
    return m_impl->importDate;
}
unsigned long long DataBaseIntermediary::GetFileSize(int index) const
{
    return m_impl->data[index].file_size;
}
bool DataBaseIntermediary::IsGeoInfoValid(int index) const
{
    // A geo id of 0 stands for an item without a place.
    return m_impl->data[index].geo.geo_id != 0;
}
unsigned long long DataBaseIntermediary::GetGeoId(int index) const
{
    return m_impl->data[index].geo.geo_id;
}
void DataBaseIntermediary::SetDataId(int index, QString const& id)
{
    // Lets the id of a held record be replaced in place. The attributes are keyed by id and are
    // not rekeyed along with it.
    m_impl->data[index].id = id;
}

void DataBaseIntermediary::SetAddDataResult(std::vector<AddDataResult>&& results)
{
    // Expected in the order of the items, since the source pairs both lists by position.
    m_impl->addDataResult = std::move(results);
}

std::vector<std::pair<QString, std::vector<QString>>> const& DataBaseIntermediary::GetChildrenData() const
{
    return m_impl->childrenData;
}

std::pair<QString, std::vector<QString>> const& DataBaseIntermediary::GetChildrenData(std::size_t index) const
{
    return m_impl->childrenData[index];
}

std::size_t DataBaseIntermediary::GetChildrenDataSize() const
{
    return m_impl->childrenData.size();
}

void DataBaseIntermediary::AddChildrenData(QString const& parentId, std::vector<QString>&& childIds)
{
    m_impl->childrenData.emplace_back(parentId, std::move(childIds));
}

void DataBaseIntermediary::AddPermutation(std::map<QString, int>&& permutation)
{
    // Replaces the whole map instead of merging into it, despite the name. SetChildPermutation
    // writes the same field, so the later of the two calls wins.
    m_impl->permutation = std::move(permutation);
}

std::map<QString, int> const& DataBaseIntermediary::GetPermutation() const
{
    return m_impl->permutation;
}
std::vector<QString> const& DataBaseIntermediary::GetTags() const
{
    return m_impl->tags;
}
void DataBaseIntermediary::SetTags(std::vector<QString> const& tags)
{
    m_impl->tags = tags;
}
bool DataBaseIntermediary::GetArchiveMode() const
{
    return m_impl->archiveMode;
}
QString const& DataBaseIntermediary::GetStringValue() const
{
    return m_impl->stringValue;
}
void DataBaseIntermediary::SetStringValue(QString const& value)
{
    m_impl->stringValue = value;
}
int DataBaseIntermediary::GetIntValue() const
{
    return m_impl->intValue;
}
void DataBaseIntermediary::SetIntValue(int value)
{
    m_impl->intValue = value;
}
void DataBaseIntermediary::SetIdList(std::vector<QString>&& ids)
{
    m_impl->idList = std::move(ids);
}
std::vector<QString> const& DataBaseIntermediary::GetIdList() const
{
    return m_impl->idList;
}

void DataBaseIntermediary::EnqueueProcessData(QString const& id, int mode, ioPath const& path,
                                              unsigned long long fileSize, long fileTime)
{
    // Appends without looking for an entry with the same id, so duplicates stay in the queue as
    // separate items.
    m_impl->processQueue.emplace_back(id, mode, path, fileSize, fileTime);
}

std::size_t DataBaseIntermediary::GetProcessQueueSize() const
{
    return m_impl->processQueue.size();
}
QString const& DataBaseIntermediary::GetProcessQueueId(std::size_t index) const
{
    return m_impl->processQueue[index].id;
}

ioPath const& DataBaseIntermediary::GetProcessQueuePath(std::size_t index) const
{
    return m_impl->processQueue[index].path;
}

int DataBaseIntermediary::GetProcessQueueMode(std::size_t index) const
{
    return m_impl->processQueue[index].mode;
}

void DataBaseIntermediary::SetData(std::vector<DataModel> const& data)
{
    // Drops earlier records, unlike AddData, which appends to them.
    m_impl->data = data;
}
std::vector<DataModel> const& DataBaseIntermediary::GetData() const
{
    return m_impl->data;
}
std::vector<DataModel> DataBaseIntermediary::TakeData()
{
    // Moving into the returned vector hands over its storage without copying the records and
    // leaves this one empty, so a second call returns nothing.
    return std::move(m_impl->data);
}
void DataBaseIntermediary::SetId(QString const& id)
{
    m_impl->id = id;
}
void DataBaseIntermediary::SetType(ItemType type)
{
    m_impl->type = type;
}
void DataBaseIntermediary::SetImportDate(QDateTime const& importDate)
{
    m_impl->importDate = importDate;
}
void DataBaseIntermediary::SetDataAttributeId(DataAttributeId const& attribute)
{
    m_impl->dataAttributeId = attribute;
}
void DataBaseIntermediary::SetDataAttributes(AttributeMap const& attributes)
{
    m_impl->attributes = attributes;
}

DataBaseIntermediary::AttributeMap const& DataBaseIntermediary::GetDataAttributeValues() const
{
    return m_impl->attributes;
}

void DataBaseIntermediary::SetChildPermutation(std::map<QString, int> const& permutation)
{
    m_impl->permutation = permutation;
}

std::map<QString, int> const& DataBaseIntermediary::GetChildPermutation() const
{
    return m_impl->permutation;
}
void DataBaseIntermediary::SetArchiveMode(bool archiveMode)
{
    m_impl->archiveMode = archiveMode;
}

void DataBaseIntermediary::SetChildrenData(std::vector<std::pair<QString, std::vector<QString>>> const& childrenData)
{
    m_impl->childrenData = childrenData;
}

std::vector<ProcessQueueItem> const& DataBaseIntermediary::GetProcessQueue() const
{
    return m_impl->processQueue;
}
void DataBaseIntermediary::SetProcessQueue(std::vector<ProcessQueueItem>&& items)
{
    m_impl->processQueue = std::move(items);
}

std::vector<IDataBaseContainer::AddDataResult> const& DataBaseIntermediary::GetAddDataResult() const
{
    return m_impl->addDataResult;
}

} // namespace Kelvor::Brisken
