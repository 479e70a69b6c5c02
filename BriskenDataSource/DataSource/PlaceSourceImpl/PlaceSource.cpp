/*
 * Answers catalogue requests for places by wrapping each one in a short-lived PlaceIntermediary:
 * set the id, call the store, read the result. Questions about the Places folder that need no
 * database are answered here directly. The store is owned by the source and keeps the locale for
 * later reads.
 */
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceSource.h"

#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceIntermediary.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

std::unique_ptr<IDataSource> PlaceSource::Create(std::unique_ptr<PlaceImpl>&& store)
{
    return std::make_unique<PlaceSource>(std::move(store));
}

PlaceSource::PlaceSource(std::unique_ptr<PlaceImpl>&& store) : m_store(std::move(store))
{}

PlaceSource::~PlaceSource() = default;

DataModels PlaceSource::GetChildDataSimple(QString const& id, bool) const
{
    PlaceIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildData(carrier);
    // Returned by value, since the carrier and its list end with this call.
    return carrier.GetData();
}

DataModels PlaceSource::GetChildDataPaths(QString const& id, bool archive) const
{
    return GetChildDataSimple(id, archive);
}

DataModel PlaceSource::GetData(QString const& id) const
{
    PlaceIntermediary carrier;
    carrier.SetId(id);
    m_store->GetData(carrier);
    // Must come before front(), which is undefined on an empty list.
    if (carrier.GetData().empty())
        StoreFrame::ThrowNoData(id);
    return carrier.GetData().front();
}

ItemType PlaceSource::GetType(QString const& id) const
{
    // The exact test has to come first: the folder id also ends with the Places text and would
    // otherwise be reported as a single place.
    if (id == SystemID::Places)
        return ItemType::PlacesFolder;
    if (id.endsWith(SystemID::Places))
        return ItemType::Place;
    return ItemType::Photo;
}

int PlaceSource::GetChildrenCount(QString const& id) const
{
    // The count query is per country, so the folder reports 0 without asking the store.
    if (id == SystemID::Places)
        return 0;
    PlaceIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildrenCount(carrier);
    return carrier.GetChildrentCount();
}

PlaceSource::AttributeMap PlaceSource::GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                                              bool) const
{
    if (id == SystemID::Places)
        return {};
    PlaceIntermediary carrier;
    carrier.SetId(id);
    std::map<QString, QString> values;
    m_store->GetChildDataAttributes(carrier, attribute, values);
    AttributeMap attributes;
    // The map is local, so its values can be moved out; each photo ends up with a list of one
    // attribute.
    for (auto& [photo, value] : values)
        attributes[photo].emplace_back(attribute, std::move(value));
    return attributes;
}

void PlaceSource::SetLocale(std::string const& locale)
{
    m_store->SetLocale(locale);
}

} // namespace Kelvor::Brisken
