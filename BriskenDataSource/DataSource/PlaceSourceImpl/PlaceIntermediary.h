/*
 * Declares the carrier that sits between the place source and the store: the source sets the id,
 * the store adds rows or a count through the interface, and the source then reads them back.
 */
#pragma once

#include "BriskenDataSource/DataSource/PlaceSourceImpl/IPlaceBaseContainer.h"

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier the place source fills for one call of the places store.
class PlaceIntermediary : public IPlaceBaseContainer {
public:
    PlaceIntermediary();
    // Defined in the .cpp, because destroying the unique_ptr needs the complete Impl.
    ~PlaceIntermediary() override;
    PlaceIntermediary(PlaceIntermediary const&) = delete;
    PlaceIntermediary& operator=(PlaceIntermediary const&) = delete;

    void AddData(QString const& id, QString const& name, int type, QString const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    QString const& GetId() const override;
    void SetChildrenCount(int count) override;

    // The reference points into the carrier and is valid only while the carrier lives.
    DataModels const& GetData() const;
    void SetId(QString const& id);
    void SetData(DataModels const& items);
    int GetChildrentCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
