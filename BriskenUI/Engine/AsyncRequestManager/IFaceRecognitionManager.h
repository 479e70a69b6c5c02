#pragma once

#include "BriskenInt/FaceDataModel.h"

#include "Trivane/IDataVideo.h"

#include <vector>

// Declared only: the face's geometry header clashes with the one of FaceDataModel.
namespace Kelvor::Proc {
class Face;
}

namespace Kelvor::Brisken {

// Turns detected faces into descriptors and stores new faces, each assigned to a person.
class IFaceRecognitionManager : public virtual IRefCountable {
public:
    ~IFaceRecognitionManager() override = default;
    virtual void AddToStorage(std::vector<FaceDataModel> const& faces) = 0;
    virtual std::vector<float> GetFaceDescriptor(SP<Proc::IDataVideo>& frame, Proc::Face const& face) const = 0;
};

} // namespace Kelvor::Brisken
