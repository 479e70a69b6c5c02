#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceImpl/PlaceImpl.h"

#include <memory>

namespace Kelvor::Brisken {

// The catalogue source of the Places folder, over the places store.
class PlaceSource : public DataSourceBase {
public:
    static std::unique_ptr<IDataSource> Create(std::unique_ptr<PlaceImpl>&& store);
    explicit PlaceSource(std::unique_ptr<PlaceImpl>&& store);
    ~PlaceSource() override;

    using DataSourceBase::GetData;

    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    // Throws DataSourceNoDataException when the store gave no item (its statement failed).
    DataModel GetData(QString const& id) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;
    // The archive holds no place: its members are always the live photos of the country.
    AttributeMap GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                        bool archive) const override;
    void SetLocale(std::string const& locale) override;

private:
    std::unique_ptr<PlaceImpl> m_store;
};

} // namespace Kelvor::Brisken
