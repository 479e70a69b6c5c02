/*
 * Builds catalogue items from full or partial data and converts lists of them to and from single
 * fields. The list helpers keep order, length and duplicates, so position i of the result belongs
 * to position i of the input. Fields that a helper does not set keep the defaults from the class.
 */
#include "BriskenInt/DataModel.h"

namespace Kelvor::Brisken {

DataModel::GeoInfo::GeoInfo(unsigned long long geoId, QString place, QString country)
    : geo_id(geoId), place(std::move(place)), country(std::move(country))
{}

DataModel::DataModel() = default;

DataModel::DataModel(QString const& id) : id(id)
{}

// Stamps the item with the current time; the constructor that takes only an id leaves date_time
// null.
DataModel::DataModel(QString const& name, QString const& id, ItemType type)
    : name(name), id(id), type(type), date_time(QDateTime::currentDateTime())
{}

DataModel::DataModel(QString const& name, QString const& id, ItemType type, ioPath const& path,
                     QDateTime const& date_time, unsigned long long file_size, GeoInfo const& geo,
                     QDateTime const& import_time)
    : name(name), id(id), type(type), path(path), date_time(date_time), file_size(file_size), geo(geo),
      import_time(import_time)
{}

bool DataModel::IsLost() const
{
    // An item without a path, such as a new album, is never lost. The file system is asked on
    // every call, so the answer can change between two calls.
    return !path.empty() && !path.exists();
}

bool DataModel::IsNotLost() const
{
    return !IsLost();
}

DataModels DataModel::FromId(std::vector<QString> const& ids)
{
    DataModels items;
    items.reserve(ids.size());
    for (auto const& id : ids)
        items.emplace_back(id);
    return items;
}

DataModels DataModel::FromIdName(std::vector<std::pair<QString, QString>> const& idNames)
{
    DataModels items;
    items.reserve(idNames.size());
    for (auto const& [id, name] : idNames) {
        // Goes through the id constructor first, so the type stays Photo whatever the id refers
        // to.
        items.emplace_back(id);
        items.back().name = name;
    }
    return items;
}

DataModels DataModel::FromName(std::vector<QString> const& names)
{
    // Creates all items up front because no constructor takes a name alone; a single QString would
    // be taken as an id.
    DataModels items(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        items[i].name = names[i];
    return items;
}

DataModels DataModel::FromPath(std::vector<ioPath> const& paths)
{
    DataModels items(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        items[i].path = paths[i];
    return items;
}

std::vector<QString> DataModel::ToIds(DataModels const& items)
{
    std::vector<QString> ids;
    ids.reserve(items.size());
    for (auto const& item : items)
        ids.push_back(item.id);
    return ids;
}

std::vector<ioPath> DataModel::ToPaths(DataModels const& items)
{
    std::vector<ioPath> paths;
    paths.reserve(items.size());
    for (auto const& item : items)
        paths.push_back(item.path);
    return paths;
}

} // namespace Kelvor::Brisken
