#pragma once

#include "BriskenDataSource/DataSource/FaceSourceImpl/IFaceBaseContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

#include <memory>

namespace Kelvor::Brisken {

// The store of persons and of the faces found on catalogue items (tables person, face and
// face_descriptor), behind the Persons folder and the face operations.
class FaceBaseImpl : public DatabaseUser {
public:
    static std::unique_ptr<FaceBaseImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit FaceBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~FaceBaseImpl() override;

    // The persons under the Persons folder, or the items with a face of one person.
    void GetChildData(IFaceBaseContainer& container) const;
    // The Persons folder item, or one person item.
    void GetData(IFaceBaseContainer& container) const;
    // The number of the person's faces on live items.
    void GetChildrenCount(IFaceBaseContainer& container) const;
    // Stores the carrier's first face with its descriptor, making a person for a face without one.
    // A failure is logged and thrown after the write was rolled back.
    void AddFace(IFaceBaseContainer& container);
    // Gives the person of the carrier's first face that face's person name; failures as AddFace.
    void UpdatePersonName(IFaceBaseContainer& container);
    // Every face on a live item with its descriptor, person id and person name, by ascending face id.
    void GetAllFaces(IFaceBaseContainer& container) const;
    // The person's cover face when its item is live.
    void GetPreviewFaceData(IFaceBaseContainer& container) const;
    // Adds to the carrier its first face with the person of the newest stored face on that photo at
    // that rectangle, or with -1 when none is stored.
    void GetFacePersonId(IFaceBaseContainer& container) const;

private:
    void GetAllPersons(IFaceBaseContainer& container) const;
    void GetDataByPerson(IFaceBaseContainer& container) const;
    void GetPerson(IFaceBaseContainer& container) const;
};

} // namespace Kelvor::Brisken
