#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IFaceRecognitionManager.h"

#include "BriskenUI/Engine/AsyncRequestManager/FaceDescriptorEffect.h"

#include <memory>
#include <string>

namespace Kelvor::Brisken {

class IFaceSource;

// A new face joins the known person most of whose faces lie near it (a tie goes to the lower person
// number), or starts a new person. The catalogue's faces are read once. Not for two threads at once.
class FaceRecognitionManager final : public IFaceRecognitionManager {
public:
    // Descriptors closer than this belong to one person.
    static constexpr double NEAR_DISTANCE = 0.5;

    static SP<IFaceRecognitionManager> Create(std::shared_ptr<IFaceSource> const& source, std::string const& modelPath);

    void AddRef() const override;
    long GetRefCount() const override;
    void Release() const override;

    void AddToStorage(std::vector<FaceDataModel> const& faces) override;
    std::vector<float> GetFaceDescriptor(SP<Proc::IDataVideo>& frame, Proc::Face const& face) const override;
    void UpdateFacesCache() const;

private:
    FaceRecognitionManager(std::shared_ptr<IFaceSource> const& source, std::string const& modelPath);
    ~FaceRecognitionManager() override = default;

    int ChoosePerson(FaceDataModel const& face, int highestPerson) const;
    int StoredPersonId(FaceDataModel const& face) const;

    RefCountImpl m_refCount;
    std::string const m_modelPath;
    std::shared_ptr<IFaceSource> m_source;
    FaceDescriptorEffect m_effect;
    mutable std::vector<FaceDataModel> m_cache;
};

} // namespace Kelvor::Brisken
