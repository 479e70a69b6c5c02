#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/EditLeftoverSweeper.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include "Velmora/Exception.h"

#include <QStringList>

#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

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

void DataBaseImpl::GetChangeStamp(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get change stamp", [&] { container.SetStringValue(m_connection->ChangeStamp()); });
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
