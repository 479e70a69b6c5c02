#pragma once

#include "SorventUtil/IPreviewSimpleSource.h"

#include "BriskenInt/DataModel.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Thumbnails of files and faces, and the photos chosen for the collage of an album or folder tile.
class IPreviewSource : public Ambrel::IPreviewSimpleSource {
public:
    virtual void AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const = 0;
    // The stored thumbnails of those faces that have a usable one, in request order, each with its face id.
    virtual std::vector<std::pair<int, SP<Proc::IDataVideo>>> GetFacePreviewCache(
        std::vector<int> const& faceIds) const = 0;
    virtual void DeleteFacePreviewCache(std::vector<int> const& faceIds) const = 0;
    virtual DataModels GetCollagePreviewData(QString const& parentId) const = 0;
    virtual void RemoveCollagePreviewIds(std::vector<QString> const& itemIds) = 0;
    virtual void AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const& choices) const = 0;
};

} // namespace Kelvor::Brisken
