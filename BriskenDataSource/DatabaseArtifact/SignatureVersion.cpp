/*
 * Makes the grouping of similar photos start over when the signature version stored in the
 * database differs from the one passed in. The grouped photos are queued for a new vector, both
 * cluster tables are emptied and the new version is stored, all through the caller's transaction.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/IDataBaseConnection.h"
#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"
#include "DataBase/ISQLWriter.h"

namespace Kelvor::Brisken {

namespace {

QString const SIGNATURE_CONSTANT = QStringLiteral("similar_signature_version");
// The analysis that gives a photo its feature vector (the tagger's step, 8) with its photo loaded (2).
constexpr int VECTOR_MARK = 10;

// Every grouped photo that is not deleted for good, queued again for its vector.
QString const QueueGroupedAgain = QStringLiteral(
    "INSERT OR REPLACE INTO process_queue(id, value) SELECT t.id_data, COALESCE(p.value, 0) | :value FROM "
    "l_similar_photo_cluster t JOIN data d ON d.id = t.id_data AND d.is_deleted <> 2 LEFT JOIN process_queue p ON "
    "p.id = t.id_data");

QString StoredSignatureVersion(Ambrel::IDataBaseConnection& connection)
{
    auto reader = connection.Read(DatabaseArtifact::SelectConstant, true);
    reader->Exec({{":id", SIGNATURE_CONSTANT}});
    return reader->Next() ? reader->Value(0).toString() : QString();
}

} // namespace

bool DatabaseArtifact::SignatureVersionPending(Ambrel::IDataBaseConnection& connection, QString const& version)
{
    // Without a stored row the left side is a null string, which differs from every non-empty
    // version, so the regrouping is pending then too.
    return StoredSignatureVersion(connection) != version;
}

// Does not commit: the caller must, when this returns true, or the queue, the clusters and the
// version stay as they were.
bool DatabaseArtifact::GroupAgainForSignature(Ambrel::IDataBaseConnection& connection,
                                              Ambrel::ISQLTransaction& transaction, QString const& version)
{
    if (!SignatureVersionPending(connection, version))
        return false;
    // Must come before the deletes, since it selects the photos from the links they remove. Steps
    // already queued are kept: 1 | 10 gives 11.
    transaction.Write(QueueGroupedAgain)->Exec({{":value", VECTOR_MARK}});
    transaction.Write(QStringLiteral("DELETE FROM l_similar_photo_cluster"))->Exec({});
    transaction.Write(QStringLiteral("DELETE FROM similar_photo_cluster"))->Exec({});
    transaction.Write(UpdateConstant)->Exec({{":id", SIGNATURE_CONSTANT}, {":value", version}});
    return true;
}

} // namespace Kelvor::Brisken
