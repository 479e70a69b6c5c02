/*
 * Declares the SQL texts for clusters of similar photos and their links. They receive their values
 * during static initialisation, so a static initialiser in another source file must not count on
 * them.
 */
#pragma once

#include <QString>

namespace Kelvor::Brisken {

// Named SQL statements of the similar-photo store.
class DatabaseArtifactSimilarPhoto {
public:
    static QString const UpdateSimilarPhotoCluster;
    static QString const UpdateSimilaPhotoClusterCount;
    static QString const SelectAllClusters;
    static QString const SelectSimilarPhotoId;
    static QString const SelectSimilarPhoto;
    static QString const InsertToSimilarPhotoCluster;
    static QString const DeleteCluster;
    static QString const SelectSimilarPhotoByClasterId;
};

} // namespace Kelvor::Brisken
