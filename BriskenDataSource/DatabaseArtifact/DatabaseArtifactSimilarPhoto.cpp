/*
 * Supplies the SQL that keeps photos grouped in clusters. A row of similar_photo_cluster holds a
 * descriptor and a count, and l_similar_photo_cluster links photos to clusters. The count is a
 * value the caller binds, not one worked out from the links.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifactSimilarPhoto.h"

namespace Kelvor::Brisken {

QString const DatabaseArtifactSimilarPhoto::UpdateSimilarPhotoCluster =
    QStringLiteral("UPDATE similar_photo_cluster SET descriptor = :descriptor, cnt = :cnt WHERE id = :id");
// Leaves the descriptor as it is, for a change that affects only the count.
QString const DatabaseArtifactSimilarPhoto::UpdateSimilaPhotoClusterCount =
    QStringLiteral("UPDATE similar_photo_cluster SET cnt = :cnt WHERE id = :id");
QString const DatabaseArtifactSimilarPhoto::SelectAllClusters =
    QStringLiteral("SELECT id ID, descriptor DESCRIPTOR, cnt CNT FROM similar_photo_cluster");
// A link is listed only if its cluster holds another live photo. With photos 1, 2 and 3 in a
// cluster and 3 deleted, 1 and 2 are returned; delete 2 as well and nothing is, because the <>
// test stops photo 1 from being its own partner.
QString const DatabaseArtifactSimilarPhoto::SelectSimilarPhotoId = QStringLiteral(
    "SELECT t1.id_data ID_DATA, t1.id_cluster ID_CLUSTER FROM l_similar_photo_cluster t1 JOIN data d ON d.id = "
    "t1.id_data AND d.is_deleted = 0 WHERE EXISTS (SELECT 42 FROM l_similar_photo_cluster t2 JOIN data d2 ON d2.id = "
    "t2.id_data AND d2.is_deleted = 0 WHERE t1.id_cluster = t2.id_cluster AND t1.id_data <> t2.id_data)");
// Applies the same partner test as SelectSimilarPhotoId, so change both together. A photo linked
// to two such clusters comes back twice.
QString const DatabaseArtifactSimilarPhoto::SelectSimilarPhoto = QStringLiteral(
    "SELECT d.id ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME, d.file_size FILE_SIZE, "
    "d.import_time IMPORT_DATE_TIME, d.geo_id AS GEO_ID, COALESCE(tr.description, p.name) GEO_PLACE_NAME, "
    "COALESCE(tr1.description, p1.name) GEO_COUNTRY_NAME FROM data d JOIN l_similar_photo_cluster t1 ON d.id = "
    "t1.id_data LEFT JOIN Place p ON p.id = d.geo_id LEFT JOIN Place p1 ON p1.id = p.country LEFT JOIN Translation tr "
    "on tr.placeId = p.id AND tr.localeId = :id_locale_place LEFT JOIN Translation tr1 on tr1.placeId = p1.id AND "
    "tr1.localeId = :id_locale_country WHERE d.is_deleted = 0 AND EXISTS (SELECT 42 FROM l_similar_photo_cluster t2 "
    "JOIN data d2 ON d2.id = t2.id_data AND d2.is_deleted = 0 WHERE t1.id_cluster = t2.id_cluster AND t1.id_data <> "
    "t2.id_data)");
QString const DatabaseArtifactSimilarPhoto::InsertToSimilarPhotoCluster =
    QStringLiteral("INSERT INTO similar_photo_cluster(descriptor, cnt) values(:descriptor, :cnt)");
QString const DatabaseArtifactSimilarPhoto::DeleteCluster =
    QStringLiteral("DELETE FROM similar_photo_cluster WHERE id = :id");
// Reads the links alone, so deleted photos are listed too.
QString const DatabaseArtifactSimilarPhoto::SelectSimilarPhotoByClasterId =
    QStringLiteral("SELECT t.id_data ID FROM l_similar_photo_cluster t WHERE t.id_cluster = :id_cluster");

} // namespace Kelvor::Brisken
