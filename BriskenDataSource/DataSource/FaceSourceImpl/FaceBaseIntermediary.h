/*
 * Declares the concrete carrier between the face source and its store. The overriding methods are
 * the store's view; the others let the source set the question beforehand and collect the answer
 * afterwards. Its data sits behind a pointer to a type defined in the source file.
 */
#pragma once

#include "BriskenDataSource/DataSource/FaceSourceImpl/IFaceBaseContainer.h"

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier the face source fills for one call of the persons and faces store.
class FaceBaseIntermediary : public IFaceBaseContainer {
public:
    FaceBaseIntermediary();
    ~FaceBaseIntermediary() override;
    // Not copyable: Impl has a single owner, and the store is meant to fill the very object the
    // source reads afterwards.
    FaceBaseIntermediary(FaceBaseIntermediary const&) = delete;
    FaceBaseIntermediary& operator=(FaceBaseIntermediary const&) = delete;

    void AddData(QString const& id, QString const& name, int type, QString const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    QString const& GetId() const override;
    void SetChildrenCount(int count) override;
    void AddFaceData(FaceDataModel const& face) override;
    std::vector<FaceDataModel> const& GetFaceData() const override;

    DataModels const& GetData() const;
    void SetId(QString const& id);
    void SetData(DataModels const& items);
    int GetChildrentCount() const;
    void SetFaceData(std::vector<FaceDataModel> const& faces);

private:
    // Only declared here, so fields can be added without recompiling the users of this header.
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
