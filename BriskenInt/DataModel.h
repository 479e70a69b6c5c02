/*
 * Defines the value type that carries catalogue items, with one set of fields for every kind of
 * item. Only some fields are filled, depending on the constructor or From helper used, so a reader
 * must expect empty paths, null dates and zero sizes. Copies and moves are memberwise, and the
 * type is registered with Qt's meta-type system.
 */
#pragma once

#include "BriskenInt/DeletedStatus.h"
#include "BriskenInt/ItemType.h"

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// One catalogue item (photo, album, tag, place, system folder) as it travels between libraries.
struct DataModel {
    struct GeoInfo {
        GeoInfo() = default;
        GeoInfo(unsigned long long geoId, QString place, QString country);

        unsigned long long geo_id = 0;
        QString place;
        QString country;
    };

    DataModel();
    // Explicit, so that a plain string never turns into an item unnoticed.
    explicit DataModel(QString const& id);
    DataModel(QString const& name, QString const& id, ItemType type);
    DataModel(QString const& name, QString const& id, ItemType type, ioPath const& path, QDateTime const& date_time,
              unsigned long long file_size, GeoInfo const& geo, QDateTime const& import_time);
    DataModel(DataModel const&) = default;
    // Being noexcept lets std::vector move items instead of copying them when it grows.
    DataModel(DataModel&&) noexcept = default;
    DataModel& operator=(DataModel const&) = default;
    DataModel& operator=(DataModel&&) noexcept = default;
    ~DataModel() = default;

    bool IsLost() const;
    // The exact opposite of IsLost, so it is also true for an item with no path.
    bool IsNotLost() const;

    static std::vector<DataModel> FromId(std::vector<QString> const& ids);
    static std::vector<DataModel> FromIdName(std::vector<std::pair<QString, QString>> const& idNames);
    static std::vector<DataModel> FromName(std::vector<QString> const& names);
    static std::vector<DataModel> FromPath(std::vector<ioPath> const& paths);
    static std::vector<QString> ToIds(std::vector<DataModel> const& items);
    static std::vector<ioPath> ToPaths(std::vector<DataModel> const& items);

    QString name;
    QString id;
    // Photo is the default, so items made from only an id, name or path claim to be photos until
    // the type is set.
    ItemType type = ItemType::Photo;
    ioPath path;
    QDateTime date_time;
    unsigned long long file_size = 0;
    GeoInfo geo;
    QDateTime import_time;
};

using DataModels = std::vector<DataModel>;

} // namespace Kelvor::Brisken

// Must stand outside the namespace with the fully qualified name; it lets a QVariant hold the
// type.
Q_DECLARE_METATYPE(Kelvor::Brisken::DataModel)
Q_DECLARE_METATYPE(Kelvor::Brisken::DataModels)
