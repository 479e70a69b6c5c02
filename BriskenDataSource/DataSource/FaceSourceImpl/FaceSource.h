#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceBaseImpl/FaceBaseImpl.h"

#include <memory>

namespace Kelvor::Brisken {

// The catalogue source of the Persons folder and of the face operations, over the persons and
// faces store.
class FaceSource : public DataSourceBase {
public:
    static std::unique_ptr<IDataSource> Create(std::unique_ptr<FaceBaseImpl>&& store);
    explicit FaceSource(std::unique_ptr<FaceBaseImpl>&& store);
    ~FaceSource() override;

    using DataSourceBase::GetData;

    void AddFace(FaceDataModel const& face) override;
    void UpdatePersonName(FaceDataModel const& face) override;
    std::vector<FaceDataModel> GetAllFaces() const override;
    // The cover face of the person, or a face with face and person id -1 when it has none.
    FaceDataModel GetPreviewFaceData(QString const& personId) const override;
    int GetFacePersonId(FaceDataModel const& face) const override;
    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    // Throws DataSourceNoDataException for a person that does not exist.
    DataModel GetData(QString const& id) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;
    void SetLocale(std::string const& locale) override;

private:
    std::unique_ptr<FaceBaseImpl> m_store;
};

} // namespace Kelvor::Brisken
