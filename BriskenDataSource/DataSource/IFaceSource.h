#pragma once

#include "BriskenInt/FaceDataModel.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// Faces found on photos and the persons they belong to.
class IFaceSource {
public:
    virtual ~IFaceSource() = default;
    virtual void AddFace(FaceDataModel const& face) = 0;
    virtual void UpdatePersonName(FaceDataModel const& face) = 0;
    virtual std::vector<FaceDataModel> GetAllFaces() const = 0;
    virtual FaceDataModel GetPreviewFaceData(QString const& personId) const = 0;
    // The person of the newest stored face on the face's photo at the face's rectangle; -1 when none.
    virtual int GetFacePersonId(FaceDataModel const& face) const = 0;
};

} // namespace Kelvor::Brisken
