/*
 * Stores and reads the clusters of similar photos: a cluster row with its centre and photo count,
 * and link rows that tie photos to it. Adding or extending a cluster writes its row, its links and
 * the queue entries for its photos in one transaction, and clean-up later brings links and counts
 * back in step with the photos deleted for good. The listings show a live photo only when its
 * cluster has another live one, so a stored link alone does not make a photo appear. A change of
 * signature version empties both tables in small parts and queues the photos again.
 */
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataImpl/SimilarDataImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifactSimilarPhoto.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <map>
#include <optional>

namespace Kelvor::Brisken {

namespace {

namespace Frame = StoreFrame;

// The queue value for photos that come to share a cluster with others.
constexpr int QUALITY_MARK = 34;
// The analysis that gives a photo its feature vector (the tagger's step, 8) with its photo loaded (2).
constexpr int VECTOR_MARK = 10;

// A centre as raw 32-bit floats in the machine's byte order, no header.
QByteArray DescriptorBlob(std::vector<float> const& centre)
{
    // The constructor copies the bytes, so the blob stays valid after the centre is gone. Three
    // floats give 12 bytes.
    return QByteArray(reinterpret_cast<char const*>(centre.data()), static_cast<int>(centre.size() * sizeof(float)));
}

// Bytes after the last whole float are ignored.
std::vector<float> DescriptorFrom(QByteArray const& blob)
{
    // A blob of 10 bytes gives two floats. The bytes are copied rather than read in place, since a
    // byte buffer need not be aligned for floats.
    std::vector<float> centre(static_cast<std::size_t>(blob.size()) / sizeof(float));
    if (!centre.empty())
        std::memcpy(centre.data(), blob.constData(), centre.size() * sizeof(float));
    return centre;
}

// The joins make a link only when both the photo and the cluster exist, so an unknown photo id is
// passed over without an error. The cluster row must therefore be written first. %1 is the
// temporary table of photo ids.
QString const InsertLinksStatement =
    QStringLiteral("INSERT OR REPLACE INTO l_similar_photo_cluster(id_data, id_cluster) SELECT d.id, c.id FROM data d "
                   "JOIN similar_photo_cluster c on c.id = :id_cluster JOIN %1 t on t.id = d.id");
// Takes only the links of photos whose is_deleted is 2; photos with another non-zero value keep
// their links and are merely left out of the listings.
QString const CollectDeletedLinks =
    QStringLiteral("INSERT INTO %1 (id_data, id_cluster) SELECT t.id_data, t.id_cluster FROM l_similar_photo_cluster t "
                   "JOIN data d ON d.id = t.id_data AND d.is_deleted = 2");
// Matches on the photo alone, so every link of a collected photo goes, whatever its cluster.
QString const DeleteCollectedLinks =
    QStringLiteral("DELETE FROM l_similar_photo_cluster WHERE EXISTS( SELECT 42 FROM %1 t2 WHERE t2.id_data = "
                   "l_similar_photo_cluster.id_data )");
// %1 is the attribute's id and %2 the temporary table of collected links.
QString const DeleteCollectedQuality = QStringLiteral(
    "DELETE FROM data_attr WHERE id_attr = %1 AND EXISTS( SELECT 42 FROM %2 t1 WHERE t1.id_data = data_attr.id_data )");
// Sets the stored count beside the number of links collected from the same cluster, so the caller
// can subtract one from the other. Clusters that lost no link are not in the result.
QString const SelectShrunkClusters = QStringLiteral("SELECT id_cluster ID, cnt CNT, t2.CNT_DELETED FROM "
                                                    "similar_photo_cluster t1 JOIN (%1) t2 ON t2.id_cluster = t1.id");
QString const CountCollectedLinks =
    QStringLiteral("SELECT id_cluster, COUNT(id_data) CNT_DELETED FROM %1 GROUP BY id_cluster");
// Covers the photos of every cluster whose stored count is 1, not of one given cluster, so it
// finds a shrunk cluster only after its new count has been written.
QString const DeleteSingleQuality = QStringLiteral(
    "DELETE FROM data_attr WHERE id_attr = 6 AND EXISTS( SELECT 42 FROM l_similar_photo_cluster t1 LEFT JOIN "
    "similar_photo_cluster t2 ON t2.id = t1.id_cluster WHERE t2.cnt = 1 AND t1.id_data = data_attr.id_data)");

// One link is enough here: neither the photo's deletion state nor the size of its cluster is
// looked at.
QString const GroupedPhotos = QStringLiteral(
    "SELECT t.id FROM %1 t WHERE EXISTS (SELECT 42 FROM l_similar_photo_cluster l WHERE l.id_data = t.id)");

// The groups of another signature are dropped in parts of this many links, and then of clusters, each
// part a transaction of its own: a read of another thread waits for one part at most, a few
// milliseconds (4-8 ms seen on a loaded machine, where the 24 000 links of a test catalogue in one
// transaction held the reads 60 ms; the parts cost some 8 ms a thousand photos in all).
constexpr int REGROUP_PART = 250;

// The first links in their stored order, whose photos, unless deleted for good, are queued again for
// their vectors; and then the same links dropped.
QString const QueueLinkPartAgain =
    QStringLiteral("INSERT OR REPLACE INTO process_queue(id, value) SELECT t.id_data, COALESCE(p.value, 0) | :value "
                   "FROM (SELECT id_data FROM l_similar_photo_cluster ORDER BY rowid LIMIT %1) t JOIN data d ON d.id = "
                   "t.id_data AND d.is_deleted <> 2 LEFT JOIN process_queue p ON p.id = t.id_data")
        .arg(REGROUP_PART);
// Picks its rows by the same order and limit as the queue statement. Both must run in one
// transaction with the queue statement first; after the drop, the first rows would be other links,
// and the dropped photos would never be queued.
QString const DropLinkPart = QStringLiteral("DELETE FROM l_similar_photo_cluster WHERE rowid IN (SELECT rowid FROM "
                                            "l_similar_photo_cluster ORDER BY rowid LIMIT %1)")
                                 .arg(REGROUP_PART);
QString const DropClusterPart =
    QStringLiteral("DELETE FROM similar_photo_cluster WHERE id IN (SELECT id FROM similar_photo_cluster ORDER BY id "
                   "LIMIT %1)")
        .arg(REGROUP_PART);
// EXISTS gives a row in either case, holding 1 or 0, so the caller must read the value and not
// just test for a row.
QString const AnyLink = QStringLiteral("SELECT EXISTS (SELECT 42 FROM l_similar_photo_cluster)");
QString const AnyCluster = QStringLiteral("SELECT EXISTS (SELECT 42 FROM similar_photo_cluster)");

// The catalogue's two reads of the similar photos, with the links driving the join: left to itself SQLite
// walks every item and looks for a link of each, which costs the whole catalogue on every read; here
// the cost follows the links. The rows keep the order of that walk (the items' order as stored), and
// the listing gives each photo's link with its row.
QString const SimilarLinksFromLinks = QStringLiteral(
    "SELECT t1.id_data ID_DATA, t1.id_cluster ID_CLUSTER FROM l_similar_photo_cluster t1 CROSS JOIN data d ON d.id = "
    "t1.id_data AND d.is_deleted = 0 WHERE EXISTS (SELECT 42 FROM l_similar_photo_cluster t2 JOIN data d2 ON d2.id = "
    "t2.id_data AND d2.is_deleted = 0 WHERE t1.id_cluster = t2.id_cluster AND t1.id_data <> t2.id_data) "
    "ORDER BY d.rowid");
// The left joins keep photos without a place, whose place columns are then null. A place or
// country without a translation in the bound locale falls back to its own name.
QString const SimilarPhotosFromLinks = QStringLiteral(
    "SELECT d.id ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(tr.description, p.name) GEO_PLACE_NAME, "
    "COALESCE(tr1.description, p1.name) GEO_COUNTRY_NAME, t1.id_cluster ID_CLUSTER FROM l_similar_photo_cluster t1 "
    "CROSS JOIN data d ON d.id = "
    "t1.id_data LEFT JOIN Place p ON p.id = d.geo_id LEFT JOIN Place p1 ON p1.id = p.country LEFT JOIN Translation tr "
    "on tr.placeId = p.id AND tr.localeId = :id_locale_place LEFT JOIN Translation tr1 on tr1.placeId = p1.id AND "
    "tr1.localeId = :id_locale_country WHERE d.is_deleted = 0 AND EXISTS (SELECT 42 FROM l_similar_photo_cluster t2 "
    "JOIN data d2 ON d2.id = t2.id_data AND d2.is_deleted = 0 WHERE t1.id_cluster = t2.id_cluster AND t1.id_data <> "
    "t2.id_data) ORDER BY d.rowid");

// The same listing for a run of clusters, which the index of the links by cluster drives.
QString const SimilarPhotosOfClusters =
    QString(SimilarPhotosFromLinks)
        .replace(QStringLiteral("WHERE d.is_deleted = 0"), QStringLiteral("WHERE %1 AND d.is_deleted = 0"));

// The links of each cluster, from the index of the links by cluster alone, and the links of the few
// photos that are not live, from the index of those photos.
QString const LinksPerCluster =
    QStringLiteral("SELECT id_cluster, count(*) FROM l_similar_photo_cluster GROUP BY id_cluster");
// Gives one row per link and not a count, so a cluster with two such photos appears twice. The
// CROSS JOIN makes SQLite start from the photos.
QString const NotLiveLinks =
    QStringLiteral("SELECT t.id_cluster FROM data d CROSS JOIN l_similar_photo_cluster t ON t.id_data = d.id WHERE "
                   "d.is_deleted != 0");

// The cluster of the link `:offset` places past `before` in the order: the last cluster of a page.
QString PageBoundStatement(bool hasBefore, bool direction0)
{
    // Direction 0 runs from the highest cluster id down, so the clusters past `before` are those
    // with smaller ids.
    QString const past =
        hasBefore ? QStringLiteral("WHERE id_cluster %1 :before").arg(direction0 ? "<" : ">") : QString();
    // Read from the index of the links by cluster when the catalogue has it.
    return QStringLiteral("SELECT id_cluster FROM l_similar_photo_cluster %1 ORDER BY id_cluster %2 LIMIT 1 OFFSET "
                          ":offset")
        .arg(past, direction0 ? "DESC" : "ASC");
}

} // namespace

std::unique_ptr<SimilarDataImpl> SimilarDataImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<SimilarDataImpl>(connection);
}

SimilarDataImpl::SimilarDataImpl(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
{}

SimilarDataImpl::~SimilarDataImpl() = default;

void SimilarDataImpl::GetAllClusters(ISimilarDataContainer& container) const
{
    Frame::Read("SimilarDataImpl: Select all clusters", [&] {
        auto reader = m_connection->Read(DatabaseArtifactSimilarPhoto::SelectAllClusters, true);
        reader->Exec({});
        int const id = reader->IndexOf("ID", true);
        int const descriptor = reader->IndexOf("DESCRIPTOR", true);
        int const count = reader->IndexOf("CNT", true);
        while (reader->Next())
            container.AddCluster(reader->Value(id).toLongLong(),
                                 DescriptorFrom(reader->Value(descriptor).toByteArray()), reader->Value(count).toInt());
    });
}

// Stores the cluster, links its photos and reports the new id through the carrier. The order
// matters: the links need the key, and the key exists only once the row is inserted.
void SimilarDataImpl::AddNewCluster(ISimilarDataContainer& container)
{
    // Declared outside the transaction so that the carrier is given the id only after the write
    // has returned.
    std::int64_t newId = 0;
    Frame::Write(*this, "SimilarDataImpl: Add new cluster", [&](Ambrel::ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifactSimilarPhoto::InsertToSimilarPhotoCluster)
            ->Exec(
                {{":descriptor", DescriptorBlob(container.GetClusterCenter())}, {":cnt", container.GetClusterCount()}});
        {
            // Must follow the insert within the same transaction, so that no other cluster's key
            // can come between. The block ends the reader before the links are written.
            auto reader = m_connection->Read(DatabaseArtifact::SelectLastRowId, true);
            reader->Exec({{":name", QStringLiteral("similar_photo_cluster")}});
            if (!reader->Next())
                VELMORA_THROW(Exception, "No key was given to the new similar-photo cluster");
            newId = reader->Value(0).toLongLong();
        }
        std::vector<QString> const photoIds = container.GetClusterDataIds();
        InsertLinks(transaction, newId, photoIds);
        auto queue = transaction.Write(DatabaseArtifact::InsertToProcessQueue);
        // A photo alone in its cluster is not queued here; UpdateCluster queues it once others
        // join it.
        if (photoIds.size() >= 2)
            for (QString const& id : photoIds)
                queue->Exec({{":id", id}, {":value", QUALITY_MARK}});
    });
    container.SetNewClusterIndex(static_cast<int>(newId));
}

// Links the photos to a cluster that is already stored. It runs inside the caller's transaction,
// so the links are kept or dropped together with the cluster's own change.
void SimilarDataImpl::InsertLinks(Ambrel::ISQLTransaction& transaction, std::int64_t clusterId,
                                  std::vector<QString> const& photoIds) const
{
    // Must live until the insert has run, since that statement reads the guard's table.
    TempTableGuard guard(*m_connection);
    QString const table = guard.CreateTableId(photoIds);
    transaction.Write(InsertLinksStatement.arg(table))->Exec({{":id_cluster", static_cast<qlonglong>(clusterId)}});
}

// Writes the new centre and count of a cluster and links the photos that joined it. The carrier's
// count is the new total, while its photo ids are only the ones being added.
void SimilarDataImpl::UpdateCluster(ISimilarDataContainer const& container)
{
    Frame::Write(*this, "SimilarDataImpl: Update cluster", [&](Ambrel::ISQLTransaction& transaction) {
        auto queue = transaction.Write(DatabaseArtifact::InsertToProcessQueue);
        std::vector<QString> const photoIds = container.GetClusterDataIds();
        auto const clusterId = static_cast<qlonglong>(container.GetClusterId());
        // True when the cluster held exactly one photo before: a count of 3 with 2 new photos
        // leaves 1. That photo was not queued when its cluster was made, so it is queued now. With
        // a count of 4 and 2 new photos, two were there already and need nothing.
        if (container.GetClusterCount() - static_cast<int>(photoIds.size()) == 1) {
            QString former;
            {
                // Has to be read before the new links are inserted, or the first row could be one
                // of the new photos.
                auto reader = m_connection->Read(DatabaseArtifactSimilarPhoto::SelectSimilarPhotoByClasterId, true);
                reader->Exec({{":id_cluster", clusterId}});
                int const id = reader->IndexOf("ID", true);
                if (reader->Next())
                    former = reader->Value(id).toString();
            }
            // Stays null when the cluster has no photo to read, and then there is no one to queue.
            if (!former.isNull())
                queue->Exec({{":id", former}, {":value", QUALITY_MARK}});
        }
        transaction.Write(DatabaseArtifactSimilarPhoto::UpdateSimilarPhotoCluster)
            ->Exec({{":id", clusterId},
                    {":descriptor", DescriptorBlob(container.GetClusterCenter())},
                    {":cnt", container.GetClusterCount()}});
        for (QString const& id : photoIds)
            queue->Exec({{":id", id}, {":value", QUALITY_MARK}});
        InsertLinks(transaction, clusterId, photoIds);
    });
}

// Gives the photo and cluster pairs of the listed photos alone. The links are handed over in one
// call, also when there are none.
void SimilarDataImpl::GetSimilarPhotoId(ISimilarDataContainer& container) const
{
    Frame::Read("SimilarDataImpl: Select links", [&] {
        std::vector<std::pair<QString, std::int64_t>> links;
        auto reader = m_connection->Read(SimilarLinksFromLinks, true);
        reader->Exec({});
        int const photo = reader->IndexOf("ID_DATA", true);
        int const cluster = reader->IndexOf("ID_CLUSTER", true);
        while (reader->Next())
            links.emplace_back(reader->Value(photo).toString(), reader->Value(cluster).toLongLong());
        container.AddLinks(std::move(links));
    });
}

std::set<QString> SimilarDataImpl::GetGroupedPhotos(std::vector<QString> const& photoIds) const
{
    std::set<QString> grouped;
    // Without ids there is nothing to look up, so no temporary table is made.
    if (photoIds.empty())
        return grouped;
    Frame::Read("SimilarDataImpl: Select grouped photos", [&] {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(photoIds);
        auto reader = m_connection->Read(GroupedPhotos.arg(table), true);
        reader->Exec({});
        while (reader->Next())
            grouped.insert(reader->Value(0).toString());
    });
    return grouped;
}

// Reports each photo's record and its link from the same row, so the two cannot disagree as they
// could with two separate reads.
void SimilarDataImpl::GetChildData(ISimilarDataContainer& container) const
{
    Frame::Read("SimilarDataImpl: Select all photo data", [&] {
        auto reader = m_connection->Read(SimilarPhotosFromLinks, true);
        // The statement names the locale twice, for the place and for its country, and both take
        // the same value.
        reader->Exec({{":id_locale_place", m_localeId}, {":id_locale_country", m_localeId}});
        ItemRowReader row(*reader, "ID", false);
        int const place = reader->IndexOf("GEO_PLACE_NAME", false);
        int const country = reader->IndexOf("GEO_COUNTRY_NAME", false);
        int const cluster = reader->IndexOf("ID_CLUSTER", true);
        std::vector<std::pair<QString, std::int64_t>> links;
        while (reader->Next()) {
            QString const id = row.Id();
            container.AddData(id, row.Name(), row.Type(), row.PathText(), row.DateTime(), row.FileSize(),
                              row.ImportTime(), row.GeoId(), row.TextAt(place), row.TextAt(country));
            links.emplace_back(id, reader->Value(cluster).toLongLong());
        }
        container.AddLinks(std::move(links));
    });
}

// Reads whole clusters past `before`, the cluster id that ended the former page; null starts from
// the beginning. It first finds the cluster in which the size-th link falls, then reads everything
// up to and including it. With links in clusters 9, 9, 7, 7, 7, 4 and a size of 3 in direction 0,
// the third link is in 7, so the page covers 9 and 7 with five links, and `next` is "7".
SectionPage SimilarDataImpl::GetChildDataPage(QString const& before, int size, bool direction0) const
{
    SectionPage page;
    Frame::Read("SimilarDataImpl: Select a page of photo data", [&] {
        bool const hasBefore = !before.isNull();
        Ambrel::QueryParameters parameters;
        if (hasBefore)
            parameters.emplace_back(QStringLiteral(":before"), before.toLongLong());
        // Stays empty when fewer than `size` links are left or when `size` is not positive; the
        // page then takes all the remaining clusters.
        std::optional<qlonglong> bound;
        if (size > 0) {
            // A copy, because the listing below has no :offset to bind.
            Ambrel::QueryParameters withOffset = parameters;
            withOffset.emplace_back(QStringLiteral(":offset"), size - 1);
            auto reader = m_connection->Read(PageBoundStatement(hasBefore, direction0), true);
            reader->Exec(withOffset);
            if (reader->Next())
                bound = reader->Value(0).toLongLong();
        }
        // In direction 0 the page is bound <= cluster < before, and in direction 1 it is before <
        // cluster <= bound. The bound is included so that its cluster stays whole, even when that
        // makes the page longer than `size`.
        QStringList conditions;
        if (hasBefore)
            conditions << QStringLiteral("t1.id_cluster %1 :before").arg(direction0 ? "<" : ">");
        if (bound) {
            conditions << QStringLiteral("t1.id_cluster %1 :bound").arg(direction0 ? ">=" : "<=");
            parameters.emplace_back(QStringLiteral(":bound"), *bound);
        }
        // A first page without a bound has no condition, and the statement still needs something
        // between WHERE and AND.
        if (conditions.isEmpty())
            conditions << QStringLiteral("1");
        parameters.emplace_back(QStringLiteral(":id_locale_place"), m_localeId);
        parameters.emplace_back(QStringLiteral(":id_locale_country"), m_localeId);
        {
            auto reader =
                m_connection->Read(SimilarPhotosOfClusters.arg(conditions.join(QStringLiteral(" AND "))), true);
            reader->Exec(parameters);
            ItemRowReader row(*reader, "ID", false);
            int const place = reader->IndexOf("GEO_PLACE_NAME", false);
            int const country = reader->IndexOf("GEO_COUNTRY_NAME", false);
            int const cluster = reader->IndexOf("ID_CLUSTER", true);
            while (reader->Next()) {
                // The records come in the stored order of the photos, not by cluster, so the
                // caller needs `clusters` to group them.
                page.records.push_back(row.Item(row.GeoId(), row.TextAt(place), row.TextAt(country)));
                page.clusters.emplace_back(page.records.back().id, reader->Value(cluster).toLongLong());
            }
        }
        if (!bound) {
            page.last = true;
            return;
        }
        // The bound was found among all links, including those of single or deleted photos, which
        // the listing leaves out. A page can thus hold fewer records than `size`, or none, without
        // being the last; callers must go by `last`.
        page.next = QString::number(*bound);
        // Looks for one link past the bound, which saves the caller an extra read for an empty
        // final page in most cases.
        auto reader = m_connection->Read(PageBoundStatement(true, direction0), true);
        reader->Exec({{":before", *bound}, {":offset", 0}});
        page.last = !reader->Next();
        // A null `next` would start again from the first page, so `last` has to be checked before
        // it is used.
        if (page.last)
            page.next.clear();
    });
    return page;
}

// A live photo is listed when its cluster has another live photo: the live links of every cluster with
// at least two of them. Every link has its photo (the links go with their photos).
int SimilarDataImpl::CountSimilarPhotos() const
{
    int count = 0;
    Frame::Read("SimilarDataImpl: Count similar photos", [&] {
        // Starts from all links of each cluster and takes off those of photos that are not live. A
        // cluster with 3 links and one deleted photo comes to 2 and adds 2; one with 2 links and
        // one deleted photo comes to 1 and adds nothing.
        std::map<qlonglong, int> live;
        {
            auto reader = m_connection->Read(LinksPerCluster, true);
            reader->Exec({});
            while (reader->Next())
                live[reader->Value(0).toLongLong()] = reader->Value(1).toInt();
        }
        {
            auto reader = m_connection->Read(NotLiveLinks, true);
            reader->Exec({});
            while (reader->Next())
                --live[reader->Value(0).toLongLong()];
        }
        for (auto const& [cluster, photos] : live)
            if (photos >= 2)
                count += photos;
    });
    return count;
}

// Two numbers to compare with an earlier pair: total_changes() grows with the rows changed through
// this connection, and data_version changes when another connection commits. Neither covers the
// other's case. Only equality has a meaning, and a change to any table can alter the pair, so a
// difference does not prove that the clusters changed.
std::pair<std::int64_t, std::int64_t> SimilarDataImpl::ChangeStamp() const
{
    auto const read = [this](QString const& statement) {
        auto reader = m_connection->Read(statement, true);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toLongLong() : -1;
    };
    return {read(QStringLiteral("SELECT total_changes()")), read(QStringLiteral("PRAGMA data_version"))};
}

// Drops all groups made under another signature version and then stores the new version. True
// means that this was done to the end; false means either that the version was already the same or
// that `stopped` asked for an end. After a stop the old version is still stored, so the next call
// goes on with what is left.
bool SimilarDataImpl::KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped)
{
    auto const stored = [this] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectConstant, true);
        reader->Exec({{":id", DatabaseArtifact::SignatureVersionConstant}});
        return reader->Next() ? reader->Value(0).toString() : QString();
    };
    // Tests the value as well as the row, as the EXISTS statements give a row even for an empty
    // table.
    auto const any = [this](QString const& statement) {
        auto reader = m_connection->Read(statement, true);
        reader->Exec({});
        return reader->Next() && reader->Value(0).toBool();
    };
    bool same = false;
    Frame::Read("SimilarDataImpl: Read the signature version", [&] { same = stored() == version; });
    if (same)
        return false;
    // Runs the part until nothing is `left`; false when stopped first.
    auto const inParts = [&](auto&& part, QString const& left) {
        // The part runs at least once, which does no harm on an empty table. With 600 links it
        // runs three times, dropping 250, 250 and 100.
        for (bool more = true; more;) {
            // Asked only between transactions, so a stop never leaves a part half done. An empty
            // function means that the work cannot be stopped.
            if (stopped && stopped())
                return false;
            Frame::Write(*this, "SimilarDataImpl: Drop a part of the groups of another signature",
                         [&](Ambrel::ISQLTransaction& transaction) {
                             part(transaction);
                             // Checked in the same transaction as the part, so it sees what that
                             // part has left.
                             more = any(left);
                         });
        }
        return true;
    };
    // The links first, each part with the queue entries of its photos, so that a photo leaves its group
    // only queued again; then the clusters, which no link names any more; the version last.
    auto const links = [](Ambrel::ISQLTransaction& transaction) {
        // The mark is joined by a bitwise OR to what the queue already holds for the photo, so
        // work still waiting is kept: 34 | 10 gives 42.
        transaction.Write(QueueLinkPartAgain)->Exec({{":value", VECTOR_MARK}});
        transaction.Write(DropLinkPart)->Exec({});
    };
    auto const clusters = [](Ambrel::ISQLTransaction& transaction) { transaction.Write(DropClusterPart)->Exec({}); };
    // The clusters are not touched when the links were stopped, since the links still left need
    // their cluster rows.
    if (!inParts(links, AnyLink) || !inParts(clusters, AnyCluster))
        return false;
    Frame::Write(*this, "SimilarDataImpl: Keep the signature version", [&](Ambrel::ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifact::UpdateConstant)
            ->Exec({{":id", DatabaseArtifact::SignatureVersionConstant}, {":value", version}});
    });
    return true;
}

// Removes the links of photos deleted for good and corrects the clusters they leave, all in one
// transaction so that no read sees counts that differ from the links.
void SimilarDataImpl::ClearDeletedSimilarPhoto(ISimilarDataContainer&) const
{
    Frame::Write(*this, "SimilarDataImpl: clear deleted similar photo", [&](Ambrel::ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        // Notes the links before they are deleted; afterwards nothing else would tell which photos
        // lost the attribute and how many each cluster lost.
        QString const table = guard.CreateTable("id_data VARCHAR(36), id_cluster BIGINT");
        transaction.Write(CollectDeletedLinks.arg(table))->Exec({});
        transaction.Write(DeleteCollectedLinks.arg(table))->Exec({});
        transaction.Write(DeleteCollectedQuality.arg(6).arg(table))->Exec({});

        // The new counts are gathered first and written once the reader is gone, because the loop
        // below changes the very table that the reader walks. A stored count of 5 with 2 links
        // collected leaves 3.
        std::vector<std::pair<qlonglong, int>> remaining;
        {
            auto reader = m_connection->Read(SelectShrunkClusters.arg(CountCollectedLinks.arg(table)), true);
            reader->Exec({});
            int const id = reader->IndexOf("ID", true);
            int const count = reader->IndexOf("CNT", true);
            int const deleted = reader->IndexOf("CNT_DELETED", true);
            while (reader->Next())
                remaining.emplace_back(reader->Value(id).toLongLong(),
                                       reader->Value(count).toInt() - reader->Value(deleted).toInt());
        }
        for (auto const& [id, left] : remaining) {
            // No photo is left, so the cluster row itself goes. Below zero is treated the same,
            // should the stored count be lower than the links collected.
            if (left <= 0) {
                transaction.Write(DatabaseArtifactSimilarPhoto::DeleteCluster)->Exec({{":id", id}});
                continue;
            }
            transaction.Write(DatabaseArtifactSimilarPhoto::UpdateSimilaPhotoClusterCount)
                ->Exec({{":cnt", left}, {":id", id}});
            // Must come after the count is written, as the statement finds its photos by a stored
            // count of 1. The photo left alone loses attribute 6, just as the deleted ones did
            // above.
            if (left == 1)
                transaction.Write(DeleteSingleQuality)->Exec({});
        }
    });
}

} // namespace Kelvor::Brisken
