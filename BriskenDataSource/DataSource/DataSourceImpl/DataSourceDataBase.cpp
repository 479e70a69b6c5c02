/*
 * Turns each catalogue operation into a call on the store, mostly in three steps: fill a local
 * carrier, pass it to the matching store method, and read the answer from the field that method
 * uses. Some answers replace nothing and stand behind the input records, and these are cut out by
 * position. Only adding items to a parent also informs the event handler, even when the store
 * keeps just a part of them. Paging and reading the queue from a position skip the carrier and
 * pass their arguments straight on.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBase.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseIntermediary.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/Util/PhotoMetadata.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {

// The attribute that holds an item's icon path pattern; GetIcon and GetIconPath both read it.
constexpr DataAttributeId ICON_ATTRIBUTE = 2;

// The id is a pointer because it is optional: a lookup by a list of ids has no single id to name
// and passes null. Being noreturn, it lets callers go on below it knowing that a record exists.
[[noreturn]] void ThrowNoData(char const* description, QString const* id)
{
    DataSourceNoDataException e;
    e << TagDescription(description);
    if (id)
        e << TagDetails(id->toStdString());
    BOOST_THROW_EXCEPTION(AddStack(e));
}

// The taken time of a file for an item that has none. A file whose metadata cannot be read keeps
// the item without a taken time; its other facts are still written.
QDateTime FileDateTime(ioPath const& path)
{
    try {
        // Only failures of type Exception, or derived from it, become an empty time; others go on
        // to the caller.
        return Util::GetFileDateTime(path);
    } catch (Exception const& e) {
        LOG(WARNING) << "No taken time read from " << path.utf8string() << ": " << DescriptionOrDefault(e);
        // A default QDateTime is invalid, which is the same state WithFileFacts takes as having no
        // taken time.
        return {};
    }
}

// Works on its own copy of the item and returns it, so the caller's record is untouched.
DataModel WithFileFacts(DataModel item)
{
    // Without a file on disk there is nothing to read, and the item goes on with the size and time
    // it came with.
    if (item.path.empty() || !item.path.exists())
        return item;
    // The size is refreshed each time, but a valid taken time is kept. An item with size 100 and a
    // taken time, whose file now has 250 bytes, comes out with size 250 and the same time.
    item.file_size = item.path.file_size();
    if (!item.date_time.isValid())
        item.date_time = FileDateTime(item.path);
    return item;
}

// Cuts the answer out of a list in which the store has appended its records to the input. With 3
// names put in and 5 records afterwards, skip is 3 and the last 2 are returned. This holds only
// while the store leaves the input records in front and removes none of them.
template <class T>
std::vector<T> Tail(std::vector<T> const& all, std::size_t skip)
{
    // Covers the case of no answer, where both numbers are equal, and keeps the iterator below
    // from passing the end.
    if (skip >= all.size())
        return {};
    return std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
}

} // namespace

// Takes over the store but only refers to the handler, which must therefore outlive this object.
DataSourceDataBase::DataSourceDataBase(std::unique_ptr<DataBaseImpl>&& store, IDataSourceEventHandler& handler)
    : m_store(std::move(store)), m_handler(handler)
{}

DataSourceDataBase::~DataSourceDataBase() = default;

// The pointer is const in a const method but the store behind it is not, which is why const
// operations such as UpdateData can still write to the catalogue.
DataBaseImpl& DataSourceDataBase::Store() const
{
    return *m_store;
}

// Returns a copy, so the result stays valid after the local carrier of the caller is gone. Further
// records are ignored.
DataModel DataSourceDataBase::FirstOrThrow(DataBaseIntermediary const& carrier, QString const& id)
{
    if (carrier.GetData().empty())
        ThrowNoData("DataSourceNoDataException: There is no data with specified id!", &id);
    return carrier.GetData().front();
}

// The transaction is handed to the caller, whose ownership of the returned object decides how long
// it lives.
std::unique_ptr<Ambrel::ISQLTransaction> DataSourceDataBase::Start(std::string const& name)
{
    return m_store->StartTransaction(name);
}

// The carrier is declared outside the try block because the handler of a partial failure still
// needs the records and results the store left in it. Any other exception leaves at once, without
// a word to the event handler.
DataSourceDataBase::IdList DataSourceDataBase::AddDataToParent(QString const& parentId, DataModels const& items,
                                                               AttributeMap const& attributes)
{
    DataBaseIntermediary carrier;
    carrier.SetData(items);
    carrier.SetDataAttributes(attributes);
    carrier.SetId(parentId);
    try {
        m_store->AddDataToParent(carrier);
    } catch (DataSourcePartlyAddedException const&) {
        // What stays in the catalogue is told to the handler as any add is, before the failure goes on; what
        // the handler records of it may fail for the same cause, which does not hide the failure itself.
        try {
            Added(parentId, carrier);
        } catch (std::exception const& e) {
            LOG(ERROR) << "The items kept of a failed add were not all recorded: " << e.what();
        }
        // The inner handler is finished by now, so this rethrows the partial-add exception with
        // its own type and details, not the one that was just logged.
        throw;
    }
    return Added(parentId, carrier);
}

// Sorts the records by their result. With results Added, NotAdded and a third value, items 0 and 2
// are returned as ids, item 0 is reported as added and item 2 as restored.
DataSourceDataBase::IdList DataSourceDataBase::Added(QString const& parentId, DataBaseIntermediary const& carrier)
{
    auto const& results = carrier.GetAddDataResult();
    auto const& stored = carrier.GetData();
    IdList ids;
    DataModels added;
    DataModels restored;
    // Stops at the shorter list, so a record for which the store left no result counts as not
    // stored.
    for (std::size_t i = 0; i < stored.size() && i < results.size(); ++i) {
        if (results[i] == IDataBaseContainer::AddDataResult::NotAdded)
            continue;
        // The id is read from the carrier after the store call, because the store can replace it
        // through SetDataId.
        ids.push_back(stored[i].id);
        if (results[i] == IDataBaseContainer::AddDataResult::Added)
            added.push_back(stored[i]);
        else
            restored.push_back(stored[i]);
    }
    // One call reports the whole batch; when nothing was stored, the handler is not called at all.
    if (!added.empty() || !restored.empty())
        m_handler.OnDataToParentAdded(parentId, added, restored);
    return ids;
}

void DataSourceDataBase::AddDataToParent(QString const& parentId, DataModel const& item, Attributes const& attributes)
{
    // Goes through the list version, so the handler is informed in the same way. The attributes
    // are keyed by the item's id as it is before the store call. The returned ids are dropped.
    AddDataToParent(parentId, DataModels{item}, AttributeMap{{item.id, attributes}});
}

DataSourceDataBase::ChildrenList DataSourceDataBase::AddChildrenToParents(ChildrenList const& links)
{
    DataBaseIntermediary carrier;
    carrier.SetChildrenData(links);
    m_store->AddChildren(carrier);
    // The given links come first in the carrier; what is returned is the pairs the store put
    // behind them, or an empty list if it added none.
    return Tail(carrier.GetChildrenData(), links.size());
}

bool DataSourceDataBase::HasChildren(QString const& id) const
{
    DataBaseIntermediary carrier;
    // The two archive ids are not asked for as parents of their own. ArchivePhotos becomes
    // AllPhotos with archive mode on, and ArchiveAlbums becomes AllAlbums likewise. Without the
    // switch the question would be about the items outside the archive mode.
    if (id == SystemID::ArchivePhotos || id == SystemID::ArchiveAlbums) {
        carrier.SetId(id == SystemID::ArchivePhotos ? SystemID::AllPhotos : SystemID::AllAlbums);
        carrier.SetArchiveMode(true);
    } else {
        carrier.SetId(id);
    }
    m_store->HasChildren(carrier);
    return carrier.GetIntValue() != 0;
}

// The ids go in as records and the answer comes back in the separate id list, so no cutting by
// position is needed.
DataSourceDataBase::IdList DataSourceDataBase::IsChildrenOf(QString const& id, IdList&& ids) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetData(DataModel::FromId(ids));
    m_store->IsChildrenOf(carrier);
    return carrier.GetIdList();
}

DataModels DataSourceDataBase::GetChildDataSimple(QString const& id, bool archive) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetArchiveMode(archive);
    m_store->GetChildData(carrier);
    // The carrier is local and about to end, so the records are moved out instead of copied.
    return carrier.TakeData();
}

DataModels DataSourceDataBase::GetChildDataPaths(QString const& id, bool archive) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetArchiveMode(archive);
    m_store->GetChildDataPaths(carrier);
    return carrier.TakeData();
}

DataModels DataSourceDataBase::GetChildDataPathsSample(QString const& id, int count) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    // The wanted number of items travels in the general integer field; archive mode keeps its
    // initial value, false.
    carrier.SetIntValue(count);
    m_store->GetChildDataPathsSample(carrier);
    return carrier.TakeData();
}

DataModels DataSourceDataBase::GetChildrenByNames(QString const& id, std::vector<QString> const& names,
                                                  ItemType type) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetData(DataModel::FromName(names));
    carrier.SetType(type);
    m_store->GetChildrenByNames(carrier);
    // The names went in as records themselves, so the first names.size() records are the question
    // and not part of the answer.
    return Tail(carrier.GetData(), names.size());
}

DataModels DataSourceDataBase::GetChildrenWithGeo(QString const& id, bool archive) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetArchiveMode(archive);
    m_store->GetChildDataWithGeo(carrier);
    return carrier.TakeData();
}

std::optional<SectionPage> DataSourceDataBase::GetChildrenPage(QString const& id, bool archive, QString const& before,
                                                               int size, SectionPageOrder const& order) const
{
    // The optional is passed on as the store gives it, so callers must test it before using the
    // page.
    return m_store->GetChildrenPage(id, archive, before, size, order);
}

DataModels DataSourceDataBase::GetChildrenTyped(QString const& id, ItemType type) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetType(type);
    m_store->GetChildrenTyped(carrier);
    return carrier.TakeData();
}

QString DataSourceDataBase::GetDataAttribute(QString const& id, DataAttributeId const& attribute) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetDataAttributeId(attribute);
    m_store->GetDataAttribute(carrier);
    // Stays an empty string if the store writes no value, and callers such as GetIcon rely on
    // that.
    return carrier.GetStringValue();
}

DataSourceDataBase::AttributeMap DataSourceDataBase::GetChildDataAttributes(QString const& id,
                                                                            DataAttributeId const& attribute,
                                                                            bool archive) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetDataAttributeId(attribute);
    carrier.SetArchiveMode(archive);
    m_store->GetChildDataAttributes(carrier);
    return carrier.GetDataAttributeValues();
}

// Needs the item to exist: an id without a record ends in DataSourceNoDataException, unlike
// GetParentData, which returns an empty model.
DataModel DataSourceDataBase::GetData(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetData(carrier);
    return FirstOrThrow(carrier, id);
}

DataModels DataSourceDataBase::GetData(IdList&& ids) const
{
    DataBaseIntermediary carrier;
    carrier.SetIdList(std::move(ids));
    m_store->GetDataModels(carrier);
    // Throws only when nothing at all came back. If 3 ids are asked for and 2 records are found,
    // those 2 are returned without an error, so callers must not match records to ids by position.
    if (carrier.GetData().empty())
        ThrowNoData("DataSourceNoDataException: There is no data with specified id list!", nullptr);
    return carrier.TakeData();
}

DataModels DataSourceDataBase::GetDataByPath(DataModels const& items) const
{
    DataBaseIntermediary carrier;
    carrier.SetData(items);
    m_store->GetDataByPath(carrier);
    return Tail(carrier.GetData(), items.size());
}

DataModel DataSourceDataBase::GetParentData(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetParentData(carrier);
    // Having no parent is a normal answer here and gives a default DataModel, which the caller has
    // to recognise.
    return carrier.GetData().empty() ? DataModel() : carrier.GetData().front();
}

DataModels DataSourceDataBase::GetLastImportedNonAlbumedPhoto(QDateTime const& importTime) const
{
    DataBaseIntermediary carrier;
    carrier.SetImportDate(importTime);
    m_store->GetLastImportedNonAlbumedPhoto(carrier);
    return carrier.TakeData();
}

ItemType DataSourceDataBase::GetType(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetType(carrier);
    // Takes the type from the record that was found, not from the carrier's own type field, which
    // starts as Photo and would give a missing item a type.
    return FirstOrThrow(carrier, id).type;
}

int DataSourceDataBase::GetChildrenCount(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildrenCount(carrier);
    return carrier.GetIntValue();
}

void DataSourceDataBase::DeleteData(IdList const& ids)
{
    // The ids become records that say which items are meant; the same form serves permanent
    // deletion and restoring.
    DataBaseIntermediary carrier(ids);
    m_store->DeleteData(carrier);
}

void DataSourceDataBase::DeleteDataPermanently(IdList const& ids)
{
    DataBaseIntermediary carrier(ids);
    m_store->DeleteDataPermanently(carrier);
}

void DataSourceDataBase::RestoreData(IdList const& ids)
{
    DataBaseIntermediary carrier(ids);
    m_store->RestoreData(carrier);
}

// Completes each item from its file before writing, so this reads from disk once or more per item
// that has an existing file. The order of the items is kept.
void DataSourceDataBase::UpdateData(DataModels const& items) const
{
    DataModels adjusted;
    adjusted.reserve(items.size());
    for (DataModel const& item : items)
        adjusted.push_back(WithFileFacts(item));
    DataBaseIntermediary carrier;
    carrier.SetData(adjusted);
    m_store->UpdateData(carrier);
}

void DataSourceDataBase::SetDataAttributes(AttributeMap const& attributes, bool insert) const
{
    DataModels items;
    items.reserve(attributes.size());
    // Builds one record per item id from the map's keys, so the carrier holds both the items
    // concerned and their values.
    for (auto const& entry : attributes)
        items.emplace_back(entry.first);
    DataBaseIntermediary carrier;
    carrier.SetData(items);
    carrier.SetDataAttributes(attributes);
    // The flag is passed as 1 or 0 in the general integer field.
    carrier.SetIntValue(insert ? 1 : 0);
    m_store->UpdateDataAttributes(carrier);
}

DataSourceDataBase::IdList DataSourceDataBase::RemoveChildren(QString const& parentId, IdList const& ids) const
{
    DataBaseIntermediary carrier(ids);
    carrier.SetId(parentId);
    m_store->RemoveChildren(carrier);
    // The ids come back in the first parent/children pair. The size is tested first because
    // reading pair 0 of an empty list is undefined.
    return carrier.GetChildrenDataSize() == 0 ? IdList() : carrier.GetChildrenData(0).second;
}

void DataSourceDataBase::SetLocale(std::string const& locale)
{
    m_store->SetLocale(locale);
}

void DataSourceDataBase::CleanupOnExit() const
{
    m_store->CleanupOnExit();
}

void DataSourceDataBase::CleanupOnStart() const
{
    m_store->CleanupOnStart();
}

DataSourceDataBase::Permutation DataSourceDataBase::GetChildPermutation(QString const& id) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildPermutation(carrier);
    return carrier.GetPermutation();
}

void DataSourceDataBase::UpdateChildPermutation(QString const& id, Permutation const& positions) const
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetChildPermutation(positions);
    m_store->UpdateChildPermutation(carrier);
}

QString DataSourceDataBase::GetNameUnlocalized(QString const& name) const
{
    DataBaseIntermediary carrier;
    carrier.SetStringValue(name);
    m_store->GetNameUnlocalized(carrier);
    // The string field is both question and answer. If the store clears it or leaves it alone, the
    // caller gets the given name back, so the result is empty only for an empty name.
    return carrier.GetStringValue().isEmpty() ? name : carrier.GetStringValue();
}

int DataSourceDataBase::RemoveTagsFromData(IdList const& ids, IdList const& tags) const
{
    DataBaseIntermediary carrier(ids);
    carrier.SetTags(tags);
    m_store->RemoveTagsFromData(carrier);
    // The number is whatever the store left in the integer field, or 0 if it set none.
    return carrier.GetIntValue();
}

void DataSourceDataBase::UdpateDataName(std::vector<std::pair<QString, QString>> const& idNames) const
{
    DataBaseIntermediary carrier;
    // Each pair is an item id followed by its new name.
    carrier.SetData(DataModel::FromIdName(idNames));
    m_store->UpdateDataName(carrier);
}

void DataSourceDataBase::EraseGPSInfo(std::vector<ioPath> const& paths) const
{
    DataBaseIntermediary carrier;
    // The items are named by path alone here; the records carry no ids from this caller.
    carrier.SetData(DataModel::FromPath(paths));
    m_store->EraseGPSInfo(carrier);
}

bool DataSourceDataBase::CheckTagged(IdList const& ids) const
{
    DataBaseIntermediary carrier(ids);
    m_store->CheckTagged(carrier);
    return carrier.GetIntValue() != 0;
}

int DataSourceDataBase::AddTags(IdList const& ids, IdList const& tags) const
{
    DataBaseIntermediary carrier(ids);
    carrier.SetTags(tags);
    m_store->AddTags(carrier);
    return carrier.GetIntValue();
}

DataSourceDataBase::IdList DataSourceDataBase::GetTags(IdList const& ids) const
{
    DataBaseIntermediary carrier(ids);
    m_store->GetTags(carrier);
    // The tag field is an input for AddTags and RemoveTagsFromData but the answer here.
    return carrier.GetTags();
}

QString DataSourceDataBase::GetConstant(QString const& key) const
{
    DataBaseIntermediary carrier;
    // The key takes the place of an item id and the value uses the string field; SetConstant fills
    // the same two fields.
    carrier.SetId(key);
    m_store->GetConstant(carrier);
    return carrier.GetStringValue();
}

void DataSourceDataBase::SetConstant(QString const& key, QString const& value)
{
    DataBaseIntermediary carrier;
    carrier.SetId(key);
    carrier.SetStringValue(value);
    m_store->SetConstant(carrier);
}

void DataSourceDataBase::CopyParents(QString const& id, DataModels const& items)
{
    DataBaseIntermediary carrier;
    carrier.SetId(id);
    carrier.SetData(items);
    m_store->CopyParents(carrier);
}

std::vector<ProcessQueueItem> DataSourceDataBase::GetProcessQueue(int count) const
{
    DataBaseIntermediary carrier;
    carrier.SetIntValue(count);
    m_store->GetProcessQueue(carrier);
    // Copied out, since the carrier gives only a reference to its queue and ends with this method.
    return carrier.GetProcessQueue();
}

std::vector<ProcessQueueItem> DataSourceDataBase::GetProcessQueueAfter(std::int64_t position, int count) const
{
    // Needs no carrier: the position and the count go to the store as they are.
    return m_store->GetProcessQueueAfter(position, count);
}

std::vector<ProcessQueueItem> DataSourceDataBase::GetProcessed(IdList&& ids) const
{
    DataBaseIntermediary carrier;
    carrier.SetIdList(std::move(ids));
    m_store->GetProcessed(carrier);
    return carrier.GetProcessQueue();
}

void DataSourceDataBase::EnqueueProcess(std::vector<ProcessQueueItem>&& items) const
{
    DataBaseIntermediary carrier;
    carrier.SetProcessQueue(std::move(items));
    m_store->EnqueueProcess(carrier);
}

void DataSourceDataBase::SetQueueProcessed(std::vector<ProcessQueueItem>&& items) const
{
    DataBaseIntermediary carrier;
    // The items are moved in, so the caller's list should not be used afterwards; EnqueueProcess
    // treats its list the same way.
    carrier.SetProcessQueue(std::move(items));
    m_store->SetQueueProcessed(carrier);
}

// The stored text is a pattern with a place marker for the style: a_%1.png and a style text of x
// give a_x.png. QPixmap needs a running QGuiApplication, and a file that cannot be loaded gives a
// null pixmap.
QPixmap DataSourceDataBase::GetIcon(QString const& id, StyleType style) const
{
    QString const pattern = GetDataAttribute(id, ICON_ATTRIBUTE);
    // No icon attribute means a null pixmap, without trying to load a file.
    if (pattern.isEmpty())
        return QPixmap();
    return QPixmap(pattern.arg(IconHelper::TypeToString(style)));
}

QString DataSourceDataBase::GetIconPath(QString const& id) const
{
    // Returns the pattern as stored, with the style marker still in it, so it is not yet a path
    // that can be opened.
    return GetDataAttribute(id, ICON_ATTRIBUTE);
}

} // namespace Kelvor::Brisken
