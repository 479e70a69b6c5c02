#pragma once

#include "BriskenDataSource/DataSource/PlaceSourceImpl/IPlaceBaseContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

#include <map>
#include <memory>

namespace Kelvor::Brisken {

// The store behind the Places folder: the countries in which catalogue items lie, named in the
// current locale, and the photos of each country. It only reads.
class PlaceImpl : public DatabaseUser {
public:
    static std::unique_ptr<PlaceImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit PlaceImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~PlaceImpl() override;

    // The countries under the Places folder, or the photos of one country.
    void GetChildData(IPlaceBaseContainer& container) const;
    // The Places folder item, or one country item.
    void GetData(IPlaceBaseContainer& container) const;
    // The number of live items in the country's places.
    void GetChildrenCount(IPlaceBaseContainer& container) const;
    // One attribute of the photos of one country, by photo id.
    void GetChildDataAttributes(IPlaceBaseContainer& container, int attribute,
                                std::map<QString, QString>& values) const;

private:
    void GetPlaces(IPlaceBaseContainer& container) const;
    void GetPlaceData(IPlaceBaseContainer& container) const;
    void GetPlace(IPlaceBaseContainer& container) const;
};

} // namespace Kelvor::Brisken
