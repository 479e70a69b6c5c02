#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/EditLeftoverSweeper.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"

#include <QStringList>

#include <glog/logging.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;
using Ambrel::QueryParameters;

using StoreFrame::PathFrom;
using StoreFrame::PathOrNull;
using StoreFrame::PathText;

int ArchiveFlag(IDataBaseContainer const& container)
{
    return container.GetArchiveMode() ? 1 : 0;
}

QString UnorderedCount()
{
    return "SELECT count(d.id) CNT FROM data d WHERE " + DatabaseArtifact::UnorderedCondition;
}

QueryParameters UnorderedParameters()
{
    return {{":all_albums_id", SystemID::AllAlbums}, {":tags_id", SystemID::Tags}};
}

// The item columns and the geo id of the listings with places; the names of the places are read
// apart, once per place (PlaceNameReader).
QString const ITEM_COLUMNS_WITH_GEO_ID =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID ");

QString ChildrenWithGeoId()
{
    return ITEM_COLUMNS_WITH_GEO_ID +
           "FROM child c JOIN data d ON d.id = c.child and d.is_deleted = :is_deleted WHERE c.id = :id";
}

// The archived members: the few items that are not live, each looked up in its own memberships,
// instead of every member of the folder (the literal term lets the engine use the index of the
// items that are not live). Both forms give the members in the order of their ids.
QString ArchivedChildrenWithGeoId()
{
    return ITEM_COLUMNS_WITH_GEO_ID +
           "FROM data d WHERE d.is_deleted = :is_deleted AND d.is_deleted != 0 AND EXISTS ( SELECT 1 FROM child c "
           "WHERE c.child = d.id AND c.id = :id ) ORDER BY d.id";
}

QString UnorderedWithGeoId()
{
    return ITEM_COLUMNS_WITH_GEO_ID + "FROM data d WHERE " + DatabaseArtifact::UnorderedCondition;
}

// The item is made in place and moved into the carrier: a listing of a whole catalogue would
// otherwise copy every path once more.
void AddRow(IDataBaseContainer& container, ItemRowReader& row, unsigned long long geoId, QString const& place,
            QString const& country)
{
    container.AddData(row.Item(geoId, place, country));
}

void AddTypeOnly(IDataBaseContainer& container, int type)
{
    container.AddData(QString(), QString(), type, ioPath(), QDateTime(), 0, QDateTime(), 0, QString(), QString());
}

} // namespace

struct DataBaseImpl::PathCheck {
    std::set<QString> present;
    std::map<QString, QString> archived;
    unsigned long purged = 0;
};

std::unique_ptr<DataBaseImpl> DataBaseImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection,
                                                   IDataSourceCheckHandler const& checkHandler)
{
    return std::make_unique<DataBaseImpl>(connection, checkHandler);
}

DataBaseImpl::DataBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection,
                           IDataSourceCheckHandler const& checkHandler)
    : DatabaseUser(connection), m_checkHandler(checkHandler)
{}

DataBaseImpl::~DataBaseImpl() = default;

namespace {

// Paths written to the scratch table of a check in one hold of the connection: a few milliseconds.
constexpr int CHECK_PART_ROWS = 2000;

std::atomic<std::uint64_t> s_pathTables{0};

} // namespace

// The ids and paths of the items to add, for the check of the paths the catalogue holds (the items
// flagged in `skipped` take no part). The table holds only the items' own ids and paths, nothing of the
// catalogue: it is written before the add's transaction, in short parts of their own, so that a long
// list does not hold the connection while it is written. Emptied and left to the connection's drop
// when it goes.
class DataBaseImpl::PathTable {
public:
    PathTable(DataBaseImpl const& store, IDataBaseContainer const& container, std::vector<bool> const& skipped)
        : m_store(store), m_name(QString("tmp.p%1").arg(s_pathTables.fetch_add(1)))
    {
        QString const insert =
            DatabaseArtifact::TempInsertIntoTableCheckDataAdd.arg(m_name, DatabaseArtifact::PlatformPathLower(":path"));
        int const n = container.GetSizeData();
        for (int from = 0; from == 0 || from < n; from += CHECK_PART_ROWS) {
            StoreFrame::Write(m_store, "DataBaseImpl: Check data add", [&](ISQLTransaction& transaction) {
                if (from == 0)
                    transaction.Write(DatabaseArtifact::TempCreateTable.arg(m_name, "id varchar(36), path text"))
                        ->Exec({});
                auto writer = transaction.Write(insert);
                for (int i = from; i < std::min(n, from + CHECK_PART_ROWS); ++i)
                    if (!skipped[static_cast<std::size_t>(i)])
                        writer->Exec({{":id", container.GetDataId(i)}, {":path", PathText(container.GetDataPath(i))}});
            });
        }
    }
    ~PathTable()
    {
        try {
            StoreFrame::Write(m_store, "DataBaseImpl: Check data add", [&](ISQLTransaction& transaction) {
                transaction.Write(QString("delete from %1").arg(m_name))->Exec({});
            });
        } catch (std::exception const& e) {
            LOG(ERROR) << DescriptionOrDefault(e);
        }
        m_store.m_connection->EnqueueTableForDrop(m_name);
    }
    PathTable(PathTable const&) = delete;
    PathTable& operator=(PathTable const&) = delete;

    QString const& Name() const { return m_name; }

private:
    DataBaseImpl const& m_store;
    QString const m_name;
};

DataBaseImpl::PathCheck DataBaseImpl::CheckPaths(PathTable const& paths, ISQLTransaction& transaction,
                                                 bool purgeTombstones) const
{
    PathCheck check;
    QString const& table = paths.Name();
    {
        auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnCheckDataAdd.arg(table), true);
        reader->Exec({});
        int const oldId = reader->IndexOf("ID_OLD", true);
        int const newId = reader->IndexOf("ID_NEW", true);
        int const status = reader->IndexOf("IS_DELETED", true);
        while (reader->Next()) {
            switch (reader->Value(status).toInt()) {
            case static_cast<int>(DeletedStatus::NotDeleted):
                check.present.insert(reader->Value(newId).toString());
                break;
            case static_cast<int>(DeletedStatus::Deleted):
                check.archived.emplace(reader->Value(newId).toString(), reader->Value(oldId).toString());
                break;
            case static_cast<int>(DeletedStatus::DeletedPermanently):
                ++check.purged;
                break;
            default:
                break;
            }
        }
    }
    if (purgeTombstones && check.purged > 0)
        transaction
            .Write(QString("delete from data where is_deleted = 2 and path_lower in (select path from %1)").arg(table))
            ->Exec({});
    return check;
}

// The counts for the confirmation, read in a transaction of their own that ends before the question
// is asked, so that no catalogue lock of this call is held while the user answers.
DataBaseImpl::PathCheck DataBaseImpl::CheckPathsBeforeAdd(PathTable const& paths) const
{
    auto transaction = StartTransaction("DataBaseImpl: Check data add");
    PathCheck check = CheckPaths(paths, *transaction, false);
    transaction->Commit();
    return check;
}

namespace {

bool IsUtf8(std::string const& text)
{
    QByteArray const bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// A name for a log line: printable ASCII as it is, every other byte as \xHH.
std::string Escaped(std::string const& text)
{
    static char const* const DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char const c : text) {
        if (c >= 0x20 && c < 0x7F) {
            escaped += static_cast<char>(c);
            continue;
        }
        escaped += "\\x";
        escaped += DIGITS[c >> 4];
        escaped += DIGITS[c & 0x0F];
    }
    return escaped;
}

// The items that are left out before anything is compared: a path that an earlier item of the
// list has (the path is added once), and a path that is no UTF-8 text, which the catalogue, keeping
// paths as text, could only store as another path.
std::vector<bool> SkippedPaths(IDataBaseContainer const& container)
{
    std::vector<bool> skipped(static_cast<std::size_t>(container.GetSizeData()), false);
    std::set<std::string> seen;
    for (int i = 0; i < container.GetSizeData(); ++i) {
        std::string const& path = container.GetDataPath(i).utf8string();
        if (path.empty())
            continue;
        if (!IsUtf8(path)) {
            LOG(WARNING) << "DataBaseImpl: Add data: the file name is not valid UTF-8 and is not added: "
                         << Escaped(path);
            skipped[static_cast<std::size_t>(i)] = true;
            continue;
        }
        skipped[static_cast<std::size_t>(i)] = !seen.insert(path).second;
    }
    return skipped;
}

using AddDataResult = IDataBaseContainer::AddDataResult;

// Items of one add written in one transaction, when the list is longer: a few milliseconds of the
// connection's lock each.
constexpr std::size_t ADD_CHUNK_ROWS = 100;
// A part ends early once it has held the connection this long while another thread waits for it;
// the next part then waits a little, so that the waiting thread's next statements, of the same work,
// get in too.
constexpr auto GIVE_WAY_AFTER = std::chrono::milliseconds(5);
constexpr auto GIVE_WAY_PAUSE = std::chrono::milliseconds(2);

// The statements of one add, prepared once for all its items.
struct AddDataWriters {
    explicit AddDataWriters(ISQLTransaction& transaction)
        : data(transaction.Write(DatabaseArtifact::InsertToDataTable)),
          attribute(transaction.Write(DatabaseArtifact::InsertToDataAttributeTable)),
          folder(transaction.Write(DatabaseArtifact::InsertToDataFolderTable)),
          child(transaction.Write(DatabaseArtifact::InsertToChildTable)),
          queue(transaction.Write(DatabaseArtifact::InsertAddedToProcessQueue)),
          restore(transaction.Write(DatabaseArtifact::UpdateDeletedStatus))
    {}

    std::unique_ptr<Ambrel::ISQLWriter> data, attribute, folder, child, queue, restore;
    // The folders this transaction has written already: a folder row is kept once, the others are no-ops.
    std::set<QString> folders;
};

// An archived item of the same path comes back under its old id instead of a new item.
void RestoreArchived(IDataBaseContainer& container, int index, QString const& oldId, QString const& parent, int number,
                     AddDataWriters& writers)
{
    writers.restore->Exec({{":id", oldId}, {":status", static_cast<int>(DeletedStatus::NotDeleted)}});
    writers.child->Exec({{":id", parent}, {":child", oldId}, {":num", number}});
    container.SetDataId(index, oldId);
}

void InsertNew(IDataBaseContainer const& container, int index, QString const& parent, int number,
               AddDataWriters& writers)
{
    QString const id = container.GetDataId(index);
    ioPath const& path = container.GetDataPath(index);
    writers.data->Exec({{":id", id},
                        {":name", container.GetDataName(index)},
                        {":type", static_cast<int>(container.GetDataType(index))},
                        {":path", PathOrNull(path)},
                        {":date_time", container.GetDate(index)},
                        {":file_size", container.GetFileSize(index)},
                        {":geo_id", container.IsGeoInfoValid(index) ? QVariant(container.GetGeoId(index))
                                                                    : QVariant(QVariant::ULongLong)}});
    writers.child->Exec({{":id", parent}, {":child", id}, {":num", number}});
    QString folder = path.empty() ? QString("") : PathText(path.parent_path());
    if (writers.folders.count(folder) == 0) {
        writers.folder->Exec({{":path", folder}});
        writers.folders.insert(std::move(folder));
    }
    if (container.GetDataType(index) == ItemType::Photo)
        writers.queue->Exec({{":id", id}, {":value", 31}});
    for (auto const& [attribute, value] : container.GetAttributes(id))
        writers.attribute->Exec({{":id_data", id}, {":id_attr", attribute}, {":value", value}});
}

} // namespace

// Asks the user about the paths that the catalogue already holds; false when the add is refused.
bool DataBaseImpl::ConfirmAdd(IDataBaseContainer const& container, std::vector<bool> const& skipped,
                              std::optional<PathTable>& paths, char const* label) const
{
    PathCheck check;
    try {
        paths.emplace(*this, container, skipped);
        check = CheckPathsBeforeAdd(*paths);
    } catch (Exception const& e) {
        LOG(ERROR) << label << " failed: " << DescriptionOrDefault(e);
        throw;
    }
    return m_checkHandler.CheckDataAdd(container.GetSizeData(), check.present.size(), check.archived.size(),
                                       check.purged);
}

void DataBaseImpl::AddDataToParent(IDataBaseContainer& container) const
{
    char const* const label = "DataBaseImpl: Add data";
    int const n = container.GetSizeData();
    std::vector<AddDataResult> results(n, AddDataResult::NotAdded);
    std::vector<bool> const skipped = SkippedPaths(container);
    bool const checkPaths = n > 0 && container.GetDataType(0) == ItemType::Photo;
    std::optional<PathTable> paths;
    if (n == 0 || (checkPaths && !ConfirmAdd(container, skipped, paths, label))) {
        container.SetAddDataResult(std::move(results));
        return;
    }
    if (static_cast<std::size_t>(n) > ADD_CHUNK_ROWS) {
        AddDataInChunks(container, skipped, paths ? &*paths : nullptr, label);
        return;
    }
    StoreFrame::Write(*this, label, [&](ISQLTransaction& transaction) {
        // The catalogue may have changed while the user was asked: the sets are read again here.
        PathCheck const check = paths ? CheckPaths(*paths, transaction, true) : PathCheck();
        AddDataWriters writers(transaction);
        QString const parent = container.GetId();
        int num = GetMaxChildNumber(parent);
        for (int i = 0; i < n; ++i) {
            QString const id = container.GetDataId(i);
            if (skipped[static_cast<std::size_t>(i)] || check.present.count(id) != 0)
                continue;
            auto const archived = check.archived.find(id);
            if (archived != check.archived.end()) {
                RestoreArchived(container, i, archived->second, parent, ++num, writers);
                results[i] = AddDataResult::Restored;
                continue;
            }
            InsertNew(container, i, parent, ++num, writers);
            results[i] = AddDataResult::Added;
        }
        container.SetAddDataResult(std::move(results));
    });
}

namespace {

// The folders of the items to add that the catalogue does not know yet: a failed add removes them again.
std::vector<QString> NewFolders(Ambrel::IDataBaseConnection& connection, IDataBaseContainer const& container,
                                std::vector<AddDataResult> const& results)
{
    std::set<QString> folders;
    for (int i = 0; i < container.GetSizeData(); ++i) {
        ioPath const& path = container.GetDataPath(i);
        if (results[static_cast<std::size_t>(i)] == AddDataResult::Added)
            folders.insert(path.empty() ? QString("") : PathText(path.parent_path()));
    }
    std::vector<QString> unknown;
    auto reader = connection.Read(QStringLiteral("SELECT count(*) CNT FROM data_folder WHERE path = :path"), true);
    for (QString const& folder : folders) {
        reader->Exec({{":path", folder}});
        if (reader->Next() && reader->Value(0).toInt() == 0)
            unknown.push_back(folder);
    }
    return unknown;
}

} // namespace

// A long list is written in short transactions, so that the other threads get the connection between
// them. The outcome of every item and its order number are fixed first, as one transaction would fix
// them; the restores come with the last part, and a failure removes what the earlier parts wrote.
void DataBaseImpl::AddDataInChunks(IDataBaseContainer& container, std::vector<bool> const& skipped,
                                   PathTable const* paths, char const* label) const
{
    int const n = container.GetSizeData();
    std::vector<AddDataResult> results(static_cast<std::size_t>(n), AddDataResult::NotAdded);
    std::vector<int> numbers(static_cast<std::size_t>(n), 0);
    std::map<int, QString> restores;
    std::vector<int> added;
    std::vector<QString> folders;
    QString const parent = container.GetId();
    // The outcomes are fixed in the first part's transaction, before its rows are written.
    auto const plan = [&](ISQLTransaction& transaction) {
        PathCheck const check = paths ? CheckPaths(*paths, transaction, true) : PathCheck();
        int num = GetMaxChildNumber(parent);
        for (int i = 0; i < n; ++i) {
            auto const at = static_cast<std::size_t>(i);
            QString const id = container.GetDataId(i);
            if (skipped[at] || check.present.count(id) != 0)
                continue;
            numbers[at] = ++num;
            auto const archived = check.archived.find(id);
            results[at] = archived == check.archived.end() ? AddDataResult::Added : AddDataResult::Restored;
            if (archived != check.archived.end())
                restores.emplace(i, archived->second);
            else
                added.push_back(i);
        }
        folders = NewFolders(*m_connection, container, results);
    };
    std::vector<QString> written;
    try {
        for (std::size_t from = 0;;) {
            std::size_t to = 0;
            bool last = false;
            bool gaveWay = false;
            StoreFrame::Write(*this, label, [&](ISQLTransaction& transaction) {
                auto const begun = std::chrono::steady_clock::now();
                if (from == 0)
                    plan(transaction);
                std::size_t const most = std::min(added.size(), from + ADD_CHUNK_ROWS);
                AddDataWriters writers(transaction);
                for (to = from; to < most;) {
                    InsertNew(container, added[to], parent, numbers[static_cast<std::size_t>(added[to])], writers);
                    ++to;
                    if (m_connection->IsWanted() && std::chrono::steady_clock::now() - begun >= GIVE_WAY_AFTER) {
                        gaveWay = true;
                        break;
                    }
                }
                last = to == added.size();
                if (last)
                    for (auto const& [i, oldId] : restores)
                        RestoreArchived(container, i, oldId, parent, numbers[static_cast<std::size_t>(i)], writers);
            });
            for (std::size_t k = from; k < to; ++k)
                written.push_back(container.GetDataId(added[k]));
            if (last)
                break;
            from = to;
            if (gaveWay)
                std::this_thread::sleep_for(GIVE_WAY_PAUSE);
        }
    } catch (...) {
        RemoveAddedRows(written, folders, label);
        throw;
    }
    container.SetAddDataResult(std::move(results));
}

// Takes back the rows of the parts of a failed add that were committed: the items (their edges, queue
// entries and attributes go with them) and the folders that came with them.
void DataBaseImpl::RemoveAddedRows(std::vector<QString> const& ids, std::vector<QString> const& folders,
                                   char const* label) const
{
    try {
        for (std::size_t from = 0; from < ids.size(); from += ADD_CHUNK_ROWS) {
            StoreFrame::Write(*this, label, [&](ISQLTransaction& transaction) {
                auto remove = transaction.Write(QStringLiteral("DELETE FROM data WHERE id = :id"));
                for (std::size_t k = from; k < std::min(ids.size(), from + ADD_CHUNK_ROWS); ++k)
                    remove->Exec({{":id", ids[k]}});
            });
        }
        if (!ids.empty() || !folders.empty())
            StoreFrame::Write(*this, label, [&](ISQLTransaction& transaction) {
                auto remove = transaction.Write(QStringLiteral("DELETE FROM data_folder WHERE path = :path"));
                for (QString const& folder : folders)
                    remove->Exec({{":path", folder}});
            });
    } catch (std::exception const& e) {
        LOG(ERROR) << label << ": the rows written before the failure could not all be removed: " << e.what();
    }
}

void DataBaseImpl::AddChildren(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Add children", [&](ISQLTransaction& transaction) {
        std::map<QString, std::set<QString>> added;
        {
            TempTableGuard guard(*m_connection);
            QString const table = guard.CreateTableChildren(container.GetChildrenData());
            {
                auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnChildrenAdd.arg(table), true);
                reader->Exec({});
                int const parent = reader->IndexOf("ID_PARENT", true);
                int const child = reader->IndexOf("ID_CHILD", true);
                while (reader->Next())
                    added[reader->Value(parent).toString()].insert(reader->Value(child).toString());
            }
            auto writer = transaction.Write(DatabaseArtifact::InsertToChildTable);
            for (auto const& [parent, children] : added) {
                int num = GetMaxChildNumber(parent);
                for (QString const& child : children)
                    writer->Exec({{":id", parent}, {":child", child}, {":num", ++num}});
            }
        }
        for (auto const& [parent, children] : added)
            container.AddChildrenData(parent, std::vector<QString>(children.begin(), children.end()));
    });
}

int DataBaseImpl::GetMaxChildNumber(QString const& parentId) const
{
    auto reader = m_connection->Read(DatabaseArtifact::SelectChildMaxNumber, true);
    reader->Exec({{":id", parentId}});
    if (!reader->Next())
        return -1;
    return reader->Value(reader->IndexOf("NUM", true)).toInt();
}

void DataBaseImpl::GetData(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get data",
                     [&] { GetData(container, container.GetId(), DatabaseArtifact::SelectSingleData); });
}

void DataBaseImpl::GetData(IDataBaseContainer& container, QString const& id, QString const& statement) const
{
    StoreFrame::Read("DataBaseImpl: Get data", [&] {
        auto reader = m_connection->Read(statement, true);
        GetData(container, {{":id", id}, {":is_deleted", ArchiveFlag(container)}}, *reader);
    });
}

void DataBaseImpl::GetData(IDataBaseContainer& container, QueryParameters const& parameters,
                           Ambrel::ISQLReader& reader) const
{
    reader.Exec(parameters);
    ItemRowReader row(reader, "ID", false);
    while (reader.Next())
        AddRow(container, row, 0, QString(), QString());
}

void DataBaseImpl::GetShortData(IDataBaseContainer& container, QueryParameters const& parameters,
                                Ambrel::ISQLReader& reader) const
{
    reader.Exec(parameters);
    ItemRowReader row(reader, "ID", false);
    int const place = reader.IndexOf("GEO_PLACE_NAME", false);
    int const country = reader.IndexOf("GEO_COUNTRY_NAME", false);
    while (reader.Next())
        AddRow(container, row, row.GeoId(), row.TextAt(place), row.TextAt(country));
}

void DataBaseImpl::GetShortData(IDataBaseContainer& container, QueryParameters const& parameters,
                                QString const& statement) const
{
    StoreFrame::Read("DataBaseImpl: Get data", [&] {
        auto reader = m_connection->Read(statement, true);
        GetShortData(container, parameters, *reader);
    });
}

void DataBaseImpl::GetShortDataWithPlaces(IDataBaseContainer& container, QueryParameters const& parameters,
                                          QString const& statement) const
{
    auto reader = m_connection->Read(statement, true);
    reader->Exec(parameters);
    ItemRowReader row(*reader, "ID", true);
    PlaceNameReader places(*m_connection, m_localeId);
    int const geoId = reader->IndexOf("GEO_ID", true);
    while (reader->Next()) {
        QVariant const geo = reader->Value(geoId);
        PlaceNameReader::Names const& names = places.Find(geo);
        AddRow(container, row, PlaceNameReader::IdOf(geo), names.place, names.country);
    }
}

void DataBaseImpl::GetDataModels(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get data models", [&] {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetIdList());
        auto reader = m_connection->Read(DatabaseArtifact::TempSelectDataByIdList.arg(table), true);
        GetData(container, {}, *reader);
    });
}

void DataBaseImpl::GetDataLocalized(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get data localized", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectSingleDataLocalized, true);
        GetData(container,
                {{":id", container.GetId()}, {":is_deleted", ArchiveFlag(container)}, {":id_locale", m_localeId}},
                *reader);
    });
}

void DataBaseImpl::GetDataByPath(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get data by path", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectSingleDataByPath, true);
        int const n = container.GetSizeData();
        for (int i = 0; i < n; ++i) {
            QString const path = PathText(container.GetDataPath(i));
            GetShortData(container, {{":path", path}}, *reader);
        }
    });
}

void DataBaseImpl::GetParentData(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get parent data", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectParentID, true);
        reader->Exec({{":id", container.GetId()}});
        if (!reader->Next())
            return;
        QString const parent = reader->Value(reader->IndexOf("PARENT_ID", true)).toString();
        GetData(container, parent, DatabaseArtifact::SelectSingleData);
    });
}

void DataBaseImpl::GetType(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get type", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataType, true);
        reader->Exec({{":id", container.GetId()}});
        int const type = reader->IndexOf("TYPE", true);
        if (reader->Next())
            AddTypeOnly(container, reader->Value(type).toInt());
    });
}

void DataBaseImpl::GetDataAttribute(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get attributes", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataAttribute, true);
        reader->Exec({{":id_data", container.GetId()}, {":id_attr", container.GetDataAttribute()}});
        int const value = reader->IndexOf("VALUE", true);
        if (reader->Next())
            container.SetStringValue(reader->Value(value).toString());
    });
}

void DataBaseImpl::GetLastImportedNonAlbumedPhoto(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get non-albumed photo", [&] {
        // Import times are stored in UTC (the column default), so the bound time is given in UTC too.
        GetShortData(container,
                     {{":all_albums_id", SystemID::AllAlbums}, {":import_time", container.GetImportDate().toUTC()}},
                     DatabaseArtifact::SelectLastImportedNonAlbumedPhoto);
    });
}

// Whether a folder holds an archived item, looked for among the few items that are not live (their
// index) instead of among every member of the folder.
QString const HAS_ARCHIVED_CHILDREN = QStringLiteral(
    "SELECT EXISTS(SELECT 42 FROM data d CROSS JOIN child c ON c.child = d.id AND c.id = :id_parent WHERE "
    "d.is_deleted != 0 AND d.is_deleted = :is_deleted)");

void DataBaseImpl::HasChildren(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Has children", [&] {
        auto reader =
            m_connection->Read(container.GetArchiveMode() ? HAS_ARCHIVED_CHILDREN : DatabaseArtifact::SelectHasChildren,
                               true);
        reader->Exec({{":id_parent", container.GetId()}, {":is_deleted", ArchiveFlag(container)}});
        if (reader->Next())
            container.SetIntValue(reader->Value(0).toInt());
    });
}

// Runs a statement over a scratch table of ids with ":id" bound, in a transaction that commits
// (its writes are only to the scratch table), so that an enclosing transaction of the caller keeps
// its work.
void DataBaseImpl::ReadIds(char const* label, QString const& statement, std::vector<QString> const& ids,
                           QString const& parentId, std::vector<QString>& result, bool firstRowOnly) const
{
    auto transaction = StartTransaction(label);
    {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(ids);
        auto reader = m_connection->Read(statement.arg(table), true);
        reader->Exec({{":id", parentId}});
        while (reader->Next()) {
            result.push_back(reader->Value(0).toString());
            if (firstRowOnly)
                break;
        }
    }
    transaction->Commit();
}

void DataBaseImpl::IsChildrenOf(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Is children of", [&] {
        std::vector<QString> children;
        ReadIds("DataBaseImpl: Is children of", DatabaseArtifact::TempSelectOnChildren, container.GetDataIds(),
                container.GetId(), children, false);
        container.SetIdList(std::move(children));
    });
}

void DataBaseImpl::GetChildData(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get child data",
                     [&] { GetData(container, container.GetId(), DatabaseArtifact::SelectChildrenSimple); });
}

void DataBaseImpl::GetChildrenByNames(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children by names", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectChildrenByNameAndType, true);
        QString const parent = container.GetId();
        int const type = static_cast<int>(container.GetType());
        int const n = container.GetSizeData();
        for (int i = 0; i < n; ++i) {
            QString const name = container.GetDataName(i);
            GetData(container, {{":id", parent}, {":name", name}, {":type", type}}, *reader);
        }
    });
}

void DataBaseImpl::GetChildrenLocalized(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children localized", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectChildrenLocalized, true);
        GetData(container,
                {{":id", container.GetId()}, {":is_deleted", ArchiveFlag(container)}, {":id_locale", m_localeId}},
                *reader);
    });
}

namespace {

// A random few of the album's members, drawn by SQLite from the membership index alone: it keeps only
// the rows asked for, so no id of the others is handed out.
QString const RANDOM_MEMBER_IDS =
    QStringLiteral("SELECT c.child ID FROM child c WHERE c.id = :id ORDER BY random() LIMIT :limit");
QString const LIVE_PATHS =
    QStringLiteral("SELECT d.ID ID, d.path PATH FROM data d WHERE d.id IN ( %1 ) AND d.is_deleted = 0");
constexpr std::size_t LOOKUP_RUN = 500;

} // namespace

// The members are drawn at random from the membership index, and only those drawn are looked up, in
// one statement: the cost follows the sample, not the whole album. When too few of them are live, a
// larger draw follows, up to the whole album. The first live members of a uniformly random order are
// a uniform choice among the live members.
void DataBaseImpl::GetChildDataPathsSample(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get child data paths sample", [&] {
        int const wanted = container.GetIntValue();
        for (int limit = std::max(1, wanted);; limit *= 4) {
            std::vector<QString> members;
            {
                auto reader = m_connection->Read(RANDOM_MEMBER_IDS, true);
                reader->Exec({{":id", container.GetId()}, {":limit", limit}});
                while (reader->Next())
                    members.push_back(reader->Value(0).toString());
            }
            std::map<QString, ioPath> live;
            // In runs that stay well inside SQLite's limit on bound values.
            for (std::size_t first = 0; first < members.size(); first += LOOKUP_RUN) {
                std::size_t const end = std::min(members.size(), first + LOOKUP_RUN);
                QStringList names;
                Ambrel::QueryParameters parameters;
                for (std::size_t i = first; i < end; ++i) {
                    names << QStringLiteral(":m%1").arg(i - first);
                    parameters.emplace_back(names.back(), members[i]);
                }
                auto reader = m_connection->Read(LIVE_PATHS.arg(names.join(QStringLiteral(", "))), true);
                reader->Exec(parameters);
                while (reader->Next())
                    live.emplace(reader->Value(0).toString(), PathFrom(reader->Value(1)));
            }
            bool const whole = static_cast<int>(members.size()) < limit;
            if (static_cast<int>(live.size()) < wanted && !whole)
                continue;
            int found = 0;
            for (auto const& member : members) {
                auto const path = live.find(member);
                if (found == wanted)
                    break;
                if (path == live.end())
                    continue;
                container.AddData(member, QString(), 0, path->second, QDateTime(), 0, QDateTime(), 0, QString(),
                                  QString());
                ++found;
            }
            return;
        }
    });
}

void DataBaseImpl::GetChildDataPaths(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get child data paths", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectChildrenPaths, true);
        reader->Exec({{":id", container.GetId()}, {":is_deleted", ArchiveFlag(container)}});
        int const id = reader->IndexOf("ID", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next())
            container.AddData(reader->Value(id).toString(), QString(), 0, PathFrom(reader->Value(path)), QDateTime(), 0,
                              QDateTime(), 0, QString(), QString());
    });
}

namespace {

// The attribute of the archived members, driven by the index of the items that are not live, which holds
// all this read needs of them: no row of the items themselves is read, as the catalogue's statement does
// for every item that has the attribute.
QString const ARCHIVED_CHILDREN_ATTRIBUTE = QStringLiteral(
    "SELECT a.id_data ID_DATA, a.value VALUE FROM data d CROSS JOIN data_attr a ON a.id_data = d.id AND a.id_attr = "
    ":id_attr WHERE d.is_deleted = :is_deleted AND d.is_deleted != 0 AND EXISTS ( SELECT 1 FROM child c WHERE "
    "c.child = d.id AND c.id = :id_parent )");

} // namespace

void DataBaseImpl::GetChildDataAttributes(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children attributes", [&] {
        DataAttributeId const attribute = container.GetDataAttribute();
        auto reader = m_connection->Read(ArchiveFlag(container) != 0 ? ARCHIVED_CHILDREN_ATTRIBUTE
                                                                     : DatabaseArtifact::SelectChildDataAttribute,
                                         true);
        reader->Exec(
            {{":id_parent", container.GetId()}, {":id_attr", attribute}, {":is_deleted", ArchiveFlag(container)}});
        int const id = reader->IndexOf("ID_DATA", true);
        int const value = reader->IndexOf("VALUE", true);
        while (reader->Next())
            container.AddAttribute(reader->Value(id).toString(), attribute, reader->Value(value).toString());
    });
}

// A folder's live members are as many as its kept count: the records are made in place of that size
// instead of moved along as the list doubles. Only a hint: a listing holds what its rows give. The
// unordered count is left alone, whose reading may keep it again.
void DataBaseImpl::ReserveLiveMembers(IDataBaseContainer& container) const
{
    constexpr int MOST = 1 << 22;
    QString const& id = container.GetId();
    if (ArchiveFlag(container) != 0 || id == SystemID::Unordered)
        return;
    if (auto const kept = KeptCount(id); kept && *kept > 0)
        container.ReserveData(static_cast<std::size_t>(std::min(*kept, MOST)));
}

void DataBaseImpl::GetChildDataWithGeo(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children with geo", [&] {
        int const archive = ArchiveFlag(container);
        ReserveLiveMembers(container);
        GetShortDataWithPlaces(container, {{":id", container.GetId()}, {":is_deleted", archive}},
                               archive != 0 ? ArchivedChildrenWithGeoId() : ChildrenWithGeoId());
    });
}

void DataBaseImpl::GetChildrenTyped(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children typed", [&] {
        GetShortData(container,
                     {{":id", container.GetId()},
                      {":is_deleted", ArchiveFlag(container)},
                      {":type", static_cast<int>(container.GetType())}},
                     DatabaseArtifact::SelectChildrenSimpleTyped);
    });
}

void DataBaseImpl::GetChildDataWithGeoUnordered(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get unordered children with geo",
                     [&] { GetShortDataWithPlaces(container, UnorderedParameters(), UnorderedWithGeoId()); });
}

namespace {

void ReadCount(Ambrel::IDataBaseConnection const& connection, QString const& statement,
               QueryParameters const& parameters, IDataBaseContainer& container)
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    if (reader->Next())
        container.SetIntValue(reader->Value(reader->IndexOf("CNT", true)).toInt());
}

} // namespace

// The members of a folder as large as the catalogue, counted from the folder's index less the few
// that are not live (read from the index of the items that are not), instead of looking every member
// up. The schema's cascade keeps every member an item, so the two counts agree.
QString const LARGE_FOLDER_COUNT = QStringLiteral(
    "SELECT ( SELECT count(c.child) FROM child c WHERE c.id = :id ) - ( SELECT count(*) FROM data d CROSS JOIN "
    "child c ON c.child = d.id AND c.id = :id WHERE d.is_deleted != 0 ) CNT");

// The archive from the index of the items that are not live, instead of walking every item.
QString const ARCHIVE_COUNT =
    QStringLiteral("SELECT count(*) CNT FROM data d WHERE d.is_deleted != 0 AND d.is_deleted = 1");

// A kept count, or nothing when the catalogue has no kept counts; a folder that never had a member
// has no row and counts 0. The unordered count is NULL after a change that may move many photos at
// once, and is then read from the catalogue and kept again in one statement, so that no change can
// come between the reading and the keeping.
std::optional<int> DataBaseImpl::KeptCount(QString const& id) const
{
    if (!DatabaseArtifact::HasKeptCounts(*m_connection))
        return std::nullopt;
    auto const read = [&]() -> QVariant {
        auto reader = m_connection->Read(QStringLiteral("SELECT n FROM kept_count WHERE id = :id"), true);
        reader->Exec({{":id", id}});
        return reader->Next() ? reader->Value(0) : QVariant(0);
    };
    QVariant kept = read();
    if (!kept.isNull())
        return kept.toInt();
    if (id != SystemID::Unordered)
        return std::nullopt;
    try {
        QueryParameters parameters = UnorderedParameters();
        parameters.push_back({":unordered_id", SystemID::Unordered});
        StoreFrame::Write(*this, "DataBaseImpl: Keep the unordered count", [&](ISQLTransaction& transaction) {
            transaction
                .Write("UPDATE kept_count SET n = ( " + UnorderedCount() + " ) WHERE id = :unordered_id AND n IS NULL")
                ->Exec(parameters);
        });
    } catch (Exception const&) {
        // A catalogue that cannot be written now still answers, from the catalogue.
        return std::nullopt;
    }
    kept = read();
    return kept.isNull() ? std::nullopt : std::optional<int>(kept.toInt());
}

void DataBaseImpl::GetChildrenCount(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get children count", [&] {
        QString const& id = container.GetId();
        if (auto const kept = KeptCount(id)) {
            container.SetIntValue(*kept);
            return;
        }
        bool const large = id == SystemID::AllPhotos || id == SystemID::AllAlbums;
        ReadCount(*m_connection, large ? LARGE_FOLDER_COUNT : DatabaseArtifact::SelectChildrenCount, {{":id", id}},
                  container);
    });
}

void DataBaseImpl::GetUnorderedCount(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get unordered count", [&] {
        if (auto const kept = KeptCount(SystemID::Unordered))
            container.SetIntValue(*kept);
        else
            ReadCount(*m_connection, UnorderedCount(), UnorderedParameters(), container);
    });
}

void DataBaseImpl::GetArchiveCount(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get archive count", [&] {
        if (auto const kept = KeptCount(SystemID::Archive))
            container.SetIntValue(*kept);
        else
            ReadCount(*m_connection, ARCHIVE_COUNT, {}, container);
    });
}

// total_changes() counts every row this connection changed, inside triggers too; data_version moves
// with every commit of another connection (and with a file changed behind the connection);
// schema_version with every change of the catalogue's tables.
void DataBaseImpl::GetChangeStamp(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get change stamp", [&] {
        auto reader =
            m_connection->Read(QStringLiteral(
                                   "SELECT total_changes() || ':' || d.data_version || ':' || s.schema_version FROM "
                                   "pragma_data_version d, pragma_schema_version s"),
                               true);
        reader->Exec({});
        if (reader->Next())
            container.SetStringValue(reader->Value(0).toString());
    });
}

QString DataBaseImpl::UnorderedCountStatement()
{
    return UnorderedCount();
}

QueryParameters DataBaseImpl::UnorderedParameters()
{
    return Brisken::UnorderedParameters();
}

QString DataBaseImpl::UnorderedCondition()
{
    return DatabaseArtifact::UnorderedCondition;
}

void DataBaseImpl::DeleteData(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::Deleted);
}

void DataBaseImpl::DeleteDataPermanently(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::DeletedPermanently);
}

void DataBaseImpl::RestoreData(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::NotDeleted);
}

void DataBaseImpl::SetDeletedStatus(IDataBaseContainer& container, DeletedStatus status) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Set deleted status", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetDataIds());
        // The schema's trigger gives every item that enters the archive a new archive time; a stale
        // one that an item outside the archive still holds would make that insert fail.
        if (status == DeletedStatus::Deleted)
            transaction
                .Write(QString("DELETE FROM data_attr WHERE id_attr = 3 AND id_data IN (SELECT d.id FROM data d "
                               "JOIN %1 t ON t.id = d.id WHERE d.is_deleted != 1)")
                           .arg(table))
                ->Exec({});
        transaction.Write(DatabaseArtifact::TempUpdateDeletedStatus.arg(table))
            ->Exec({{":is_deleted", static_cast<int>(status)}});
    });
}

namespace {

void InsertAttributes(IDataBaseContainer const& container, ISQLTransaction& transaction, QString const& statement)
{
    auto writer = transaction.Write(statement);
    int const n = container.GetSizeData();
    for (int i = 0; i < n; ++i) {
        QString const& id = container.GetDataId(i);
        for (auto const& [attribute, value] : container.GetAttributes(id))
            writer->Exec({{":id_data", id}, {":id_attr", attribute}, {":value", value}});
    }
}

} // namespace

void DataBaseImpl::UpdateData(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update data", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateData);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id", container.GetDataId(i)},
                          {":name", container.GetDataName(i)},
                          {":path", PathOrNull(container.GetDataPath(i))},
                          {":date_time", container.GetDate(i)},
                          {":file_size", container.GetFileSize(i)},
                          {":geo_id", container.IsGeoInfoValid(i) ? QVariant(container.GetGeoId(i))
                                                                  : QVariant(QVariant::ULongLong)}});
    });
}

void DataBaseImpl::UpdateDataAttributes(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update data attributes", [&](ISQLTransaction& transaction) {
        if (container.GetIntValue() == 0) {
            InsertAttributes(container, transaction, DatabaseArtifact::UpdateDataAttribute);
            return;
        }
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTable("id_data varchar(36), id_attr integer, value text");
        InsertAttributes(
            container, transaction,
            QString("INSERT INTO %1(id_data, id_attr, value) VALUES(:id_data, :id_attr, :value)").arg(table));
        transaction
            .Write(QString("INSERT OR REPLACE INTO data_attr (id_data, id_attr, value) SELECT id_data, id_attr, value "
                           "from %1 t join data d on d.id = t.id_data")
                       .arg(table))
            ->Exec({});
    });
}

void DataBaseImpl::RemoveChildren(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Remove children", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetDataIds());
        QString const parent = container.GetId();
        std::vector<QString> removed;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnChildren.arg(table), true);
            reader->Exec({{":id", parent}});
            while (reader->Next())
                removed.push_back(reader->Value(0).toString());
        }
        auto writer = transaction.Write(DatabaseArtifact::DeleteFromChildsTable);
        for (QString const& child : removed)
            writer->Exec({{":id", parent}, {":child", child}});
        container.AddChildrenData(parent, std::move(removed));
    });
}

void DataBaseImpl::GetChildPermutation(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get Permutation", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectChildPermutation, true);
        reader->Exec({{":id", container.GetId()}});
        int const id = reader->IndexOf("ID", true);
        int const number = reader->IndexOf("N", true);
        std::map<QString, int> permutation;
        while (reader->Next())
            permutation.emplace(reader->Value(id).toString(), reader->Value(number).toInt());
        container.AddPermutation(std::move(permutation));
    });
}

void DataBaseImpl::UpdateChildPermutation(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update permutation", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateChildPermutation);
        for (auto const& [child, number] : container.GetPermutation())
            writer->Exec({{":id", container.GetId()}, {":child", child}, {":num", number}});
    });
}

void DataBaseImpl::CopyParents(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Copy parents", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::InsertParentsCopy);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id_src", container.GetId()}, {":id_dst", container.GetDataId(i)}});
    });
}

void DataBaseImpl::GetNameUnlocalized(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get unlocalized name", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectNameUnlocalized, true);
        reader->Exec({{":id_locale", m_localeId}, {":value", container.GetStringValue()}});
        int const name = reader->IndexOf("NAME", true);
        container.SetStringValue(reader->Next() ? reader->Value(name).toString() : QString());
    });
}

void DataBaseImpl::UpdateDataName(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Update name", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::UpdateDataName);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id", container.GetDataId(i)}, {":name", container.GetDataName(i)}});
    });
}

void DataBaseImpl::EraseGPSInfo(IDataBaseContainer const& container) const
{
    // Paths are the identity of a photo and compare exactly on this platform: a photo whose path
    // differs only in letter case is another photo and keeps its place.
    QString const statement = QString("UPDATE data SET geo_id = NULL WHERE path_lower = %1")
                                  .arg(DatabaseArtifact::PlatformPathLower(":path"));
    StoreFrame::Write(*this, "DataBaseImpl: Erase GPS info", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(statement);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":path", PathText(container.GetDataPath(i))}});
    });
}

void DataBaseImpl::CheckTagged(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Check tagged", [&] {
        std::vector<QString> rows;
        ReadIds("DataBaseImpl: temp ids", DatabaseArtifact::TempSelectOnCheckDataTagged, container.GetDataIds(),
                SystemID::Tags, rows, true);
        container.SetIntValue(rows.empty() ? 0 : 1);
    });
}

void DataBaseImpl::GetTags(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get tags", [&] {
        std::vector<QString> tags;
        ReadIds("DataBaseImpl: temp ids", DatabaseArtifact::TempSelectOnTagsGet, container.GetDataIds(), SystemID::Tags,
                tags, false);
        container.SetTags(tags);
    });
}

void DataBaseImpl::AddTags(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Add tags", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const items = guard.CreateTableId(container.GetDataIds());
        QString const tags = guard.CreateTableId(container.GetTags());
        std::set<QString> tagged;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnTagsAdd.arg(items, tags), true);
            reader->Exec({{":id", SystemID::Tags}});
            int const dataColumn = reader->IndexOf("ID_DATA", true);
            int const tagColumn = reader->IndexOf("ID_TAG", true);
            auto writer = transaction.Write(DatabaseArtifact::InsertToChildTable);
            QString folder;
            bool haveFolder = false;
            int num = 0;
            while (reader->Next()) {
                QString const target = reader->Value(tagColumn).toString();
                if (!haveFolder || target != folder) {
                    folder = target;
                    haveFolder = true;
                    num = GetMaxChildNumber(folder);
                }
                QString const item = reader->Value(dataColumn).toString();
                tagged.insert(item);
                writer->Exec({{":id", folder}, {":child", item}, {":num", ++num}});
            }
        }
        container.SetIntValue(static_cast<int>(tagged.size()));
    });
}

void DataBaseImpl::RemoveTagsFromData(IDataBaseContainer& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Remove tags", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const items = guard.CreateTableId(container.GetDataIds());
        QString const tags = guard.CreateTableId(container.GetTags());
        std::set<QString> untagged;
        {
            auto reader = m_connection->Read(DatabaseArtifact::TempSelectOnTagsRemove.arg(items, tags), true);
            reader->Exec({});
            int const dataColumn = reader->IndexOf("ID_DATA", true);
            int const tagColumn = reader->IndexOf("ID_TAG", true);
            auto writer = transaction.Write(DatabaseArtifact::DeleteFromChildsTable);
            while (reader->Next()) {
                QString const item = reader->Value(dataColumn).toString();
                untagged.insert(item);
                writer->Exec({{":id", reader->Value(tagColumn).toString()}, {":child", item}});
            }
        }
        container.SetIntValue(static_cast<int>(untagged.size()));
    });
}

void DataBaseImpl::GetProcessQueue(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessQueue, true);
        reader->Exec({{":lim", container.GetIntValue()}});
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next())
            container.EnqueueProcessData(reader->Value(id).toString(), reader->Value(value).toInt(),
                                         PathFrom(reader->Value(path)), 0, 0);
    });
}

std::vector<ProcessQueueItem> DataBaseImpl::GetProcessQueueAfter(std::int64_t position, int count) const
{
    std::vector<ProcessQueueItem> items;
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessQueueAfter, true);
        reader->Exec({{":after", static_cast<qlonglong>(position)}, {":lim", count}});
        int const place = reader->IndexOf("POSITION", true);
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next()) {
            items.emplace_back(reader->Value(id).toString(), reader->Value(value).toInt(),
                               PathFrom(reader->Value(path)), 0, 0);
            items.back().position = reader->Value(place).toLongLong();
        }
    });
    return items;
}

void DataBaseImpl::GetProcessed(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetIdList());
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessed.arg(table), true);
        reader->Exec({});
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        int const size = reader->IndexOf("FILE_SIZE", true);
        int const time = reader->IndexOf("FILE_TIME", true);
        while (reader->Next())
            container.EnqueueProcessData(reader->Value(id).toString(), reader->Value(value).toInt(),
                                         PathFrom(reader->Value(path)), reader->Value(size).toULongLong(),
                                         static_cast<long>(reader->Value(time).toLongLong()));
    });
}

void DataBaseImpl::EnqueueProcess(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Enqueue process", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::InsertToProcessQueue);
        for (std::size_t i = 0; i < container.GetProcessQueueSize(); ++i)
            writer->Exec({{":id", container.GetProcessQueueId(i)},
                          {":value", static_cast<qlonglong>(container.GetProcessQueueMode(i))}});
    });
}

void DataBaseImpl::SetQueueProcessed(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Set queue processed", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const done = guard.CreateTable("id varchar(36), file_size bigint, file_time bigint, value bigint");
        QString const gone = guard.CreateTable("id varchar(36)");
        {
            auto insertDone = transaction.Write(
                QString("insert into %1(id, file_size, file_time, value) values(:id, :file_size, :file_time, :value)")
                    .arg(done));
            auto insertGone = transaction.Write(DatabaseArtifact::TempInsertIntoTableIds.arg(gone));
            for (std::size_t i = 0; i < container.GetProcessQueueSize(); ++i) {
                ioPath const& path = container.GetProcessQueuePath(i);
                if (path.empty() || !path.exists()) {
                    insertGone->Exec({{":id", container.GetProcessQueueId(i)}});
                    continue;
                }
                insertDone->Exec({{":id", container.GetProcessQueueId(i)},
                                  {":file_size", static_cast<qulonglong>(path.file_size())},
                                  {":file_time", static_cast<qlonglong>(path.last_write_time())},
                                  {":value", static_cast<qlonglong>(container.GetProcessQueueMode(i))}});
            }
        }
        // Only the reported kinds leave the queue: kinds asked for after the worker read its entry stay.
        transaction
            .Write(QString("update process_queue set value = value & ~(select t.value from %1 t where t.id = "
                           "process_queue.id) where id in (select id from %1)")
                       .arg(done))
            ->Exec({});
        transaction.Write(QString("delete from process_queue where value = 0 and id in (select id from %1)").arg(done))
            ->Exec({});
        // An item whose file is gone cannot be analysed: it leaves the queue without a record.
        transaction.Write(QString("delete from process_queue where id in (select id from %1)").arg(gone))->Exec({});
        transaction
            .Write(QString("insert or replace into processed(id, file_size, file_time, value) "
                           "select t.id, t.file_size, t.file_time, "
                           "case when p.id is not null and p.file_size = t.file_size and p.file_time = t.file_time "
                           "then p.value | t.value else t.value end "
                           "from %1 t join data d on d.id = t.id left join processed p on p.id = t.id")
                       .arg(done))
            ->Exec({});
    });
}

void DataBaseImpl::GetConstant(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get constant", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectConstant, true);
        reader->Exec({{":id", container.GetId()}});
        int const value = reader->IndexOf("VAL", true);
        if (reader->Next())
            container.SetStringValue(reader->Value(value).toString());
    });
}

void DataBaseImpl::SetConstant(IDataBaseContainer& container) const
{
    m_connection->Read(DatabaseArtifact::UpdateConstant, true)
        ->Exec({{":id", container.GetId()}, {":value", container.GetStringValue()}});
}

namespace {

void LogChanges(Ambrel::IDataBaseConnection const& connection, QString const& statement, QString const& name)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    if (reader->Next())
        VLOG(30) << name.toStdString() << ", records affected: " << reader->Value(0).toInt();
}

} // namespace

void DataBaseImpl::CleanupOnExit() const
{
    StoreFrame::Write(*this, "DataBaseImpl: Exit cleanup", [&](ISQLTransaction& transaction) {
        for (auto const& [name, statement] : DatabaseArtifact::GetCleanupOnExitQuery()) {
            transaction.Write(statement)->Exec({});
            LogChanges(*m_connection, DatabaseArtifact::SelectChanges, name);
        }
        LogChanges(*m_connection, DatabaseArtifact::SelectChangesTotal, "Total");
    });
}

void DataBaseImpl::CleanupOnStart() const
{
    // Looked up first: a write at the start, even one that changes nothing, waits for the catalogue's check.
    bool needed = false;
    {
        auto reader = m_connection->Read(DatabaseArtifact::SelectCleanupOnStartNeeded, true);
        reader->Exec({});
        needed = reader->Next() && reader->Integer(0) != 0;
    }
    if (needed)
        StoreFrame::Write(*this, "DataBaseImpl: Start cleanup", [&](ISQLTransaction& transaction) {
            for (auto const& step : DatabaseArtifact::GetCleanupOnStartQuery())
                transaction.Write(step.second)->Exec({});
        });
    SweepEditLeftovers();
}

std::vector<ioPath> DataBaseImpl::GetPhotoFolders() const
{
    std::vector<ioPath> folders;
    StoreFrame::Read("DataBaseImpl: Get photo folders", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataFolder, true);
        reader->Exec({});
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next())
            folders.push_back(PathFrom(reader->Value(path)));
    });
    return folders;
}

bool DataBaseImpl::IsCataloguedPath(ioPath const& path) const
{
    bool found = false;
    StoreFrame::Read("DataBaseImpl: Find path", [&] {
        auto reader = m_connection->Read(QString("SELECT count(*) N FROM data WHERE path_lower = %1")
                                             .arg(DatabaseArtifact::PlatformPathLower(":path")),
                                         true);
        reader->Exec({{":path", PathText(path)}});
        found = reader->Next() && reader->Value(reader->IndexOf("N", true)).toLongLong() > 0;
    });
    return found;
}

// A save killed between writing its hidden result and putting it in place leaves that file behind;
// the original stays the photo, so the file only takes space.
void DataBaseImpl::SweepEditLeftovers() const
{
    try {
        EditLeftoverSweeper const sweeper([this](ioPath const& path) { return IsCataloguedPath(path); });
        sweeper.Sweep(GetPhotoFolders());
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot remove the leftovers of interrupted saves: " << DescriptionOrDefault(e);
    }
}

} // namespace Kelvor::Brisken
