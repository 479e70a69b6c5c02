#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/StoreFrame.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;

using StoreFrame::PathOrNull;
using StoreFrame::PathText;

} // namespace

struct DataBaseImpl::PathCheck {
    std::set<QString> present;
    std::map<QString, QString> archived;
    unsigned long purged = 0;
};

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
    } catch (std::exception const& e) {
        std::vector<QString> const kept = RemoveAddedRows(written, folders, label);
        if (kept.empty())
            throw;
        // What could not be taken back stays added, and is told as such.
        std::set<QString> const stayed(kept.begin(), kept.end());
        std::vector<AddDataResult> outcome(static_cast<std::size_t>(n), AddDataResult::NotAdded);
        for (int const i : added)
            if (stayed.count(container.GetDataId(i)) != 0)
                outcome[static_cast<std::size_t>(i)] = AddDataResult::Added;
        container.SetAddDataResult(std::move(outcome));
        LOG(ERROR) << label << ": " << kept.size() << " of " << n << " items stay added after: " << e.what();
        BOOST_THROW_EXCEPTION(
            AddStack(DataSourcePartlyAddedException() << TagDescription(DescriptionOrDefault(e)) << TagKeptIds(kept)));
    } catch (...) {
        RemoveAddedRows(written, folders, label);
        throw;
    }
    container.SetAddDataResult(std::move(results));
}

// Takes back the rows of the parts of a failed add that were committed: the items (their edges, queue
// entries and attributes go with them) and the folders that came with them. Returns the items that stay
// because their removal failed too; their folders stay with them.
std::vector<QString> DataBaseImpl::RemoveAddedRows(std::vector<QString> const& ids, std::vector<QString> const& folders,
                                                   char const* label) const
{
    std::size_t from = 0;
    try {
        for (; from < ids.size(); from += ADD_CHUNK_ROWS) {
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
    return std::vector<QString>(ids.begin() + static_cast<std::ptrdiff_t>(std::min(from, ids.size())), ids.end());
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

} // namespace Kelvor::Brisken
