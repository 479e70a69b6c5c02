/*
 * Groups photos into events by time and place and creates one album for each event. Items are
 * turned into cluster items, the clusters into named albums, and albums of equal name are merged
 * before the batch is handed to CreateNewAlbums. The photo ids travel through the clustering as
 * standard strings and are turned back afterwards to become the albums' children.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/Util/DateCountStrings.h"

#include "BriskenInt/SystemID.h"

#include "Clusterization/Clusterize.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "SorventUtil/Uuid.h"

#include <QDateTime>

namespace Kelvor::Brisken {
namespace {

using Ambrel::Clusterization::Cluster;
using Ambrel::Clusterization::ClusterInfo;
using Ambrel::Clusterization::ClusterItem;

QDate LocalDate(std::int64_t secondsSinceEpoch)
{
    // The day is taken in local time, so the same moment can fall on different dates in different
    // time zones.
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime().date();
}

// Joins the places with commas and adds the date interval: Rome and Pisa give "Rome, Pisa "
// followed by the dates. With no places the name is the interval alone, without a leading space.
QString BaseName(ClusterInfo const& info)
{
    QString name;
    for (auto const& place : info.places) {
        if (!name.isEmpty())
            name += ", ";
        name += QString::fromStdString(place.place);
    }
    if (!name.isEmpty())
        name += ' ';
    return name + Util::GetDateIntervalString(LocalDate(info.firstDateTime), LocalDate(info.lastDateTime));
}

} // namespace

void ControllerBrisken::OnClusterizeSelectedData(LaunchMode mode)
{
    ClusterizeData(mode, GetSelectedData(true));
}

void ControllerBrisken::ClusterizeData(LaunchMode mode, DataModels const& items)
{
    if (items.empty())
        return;
    // The controller hears this on the bus too and drops the cached images there, once.
    emit beforeDataUpdated(items);

    std::vector<ClusterItem> clusterItems;
    clusterItems.reserve(items.size());
    for (auto const& item : items) {
        Ambrel::Geo::GeoPlace const place(item.geo.geo_id, item.geo.country.toStdString(), item.geo.place.toStdString(),
                                          m_impl->geoManager->GetPlaceCoordinates(item.geo.geo_id));
        clusterItems.emplace_back(item.id.toStdString(), item.date_time.toSecsSinceEpoch(), place);
    }
    // Read once before the loop, so all albums of one run carry the same time.
    QDateTime const created = QDateTime::currentDateTime();

    std::vector<Album> albums;
    for (auto const& event : Ambrel::Clusterization::Clusterize(clusterItems)) {
        if (event.Size() == 0)
            continue;
        QString const base = BaseName(event.GetInfo());
        QString name = base;
        // Tries the plain name, then "Rome (1)", "Rome (2)" and so on until one is free. Only
        // stored albums are checked, so two events of this run can still get the same name; the
        // merge after the loop deals with those.
        for (int n = 1; CheckContainsByName(SystemID::AllAlbums, {name}, ItemType::Album); ++n)
            name = QString("%1 (%2)").arg(base).arg(n);
        std::vector<QString> children;
        children.reserve(event.Size());
        for (auto const& member : event.GetItems())
            children.push_back(QString::fromStdString(member.GetId()));
        DataModel head(name, Sorvent::GenerateUuid(), ItemType::Album);
        head.date_time = created;
        albums.emplace_back(std::move(head), std::move(children), Album::Attributes{{NEW_ALBUM_ATTRIBUTE, QString()}});
    }
    Album::MergeEqualNameAlbums(albums);
    // Counted after the merge, so the statistics give the albums really handed over, and before
    // the move, after which the vector's size can't be relied on.
    std::size_t const count = albums.size();
    CreateNewAlbums(std::move(albums));
    // CreateNewAlbums announces only the album ids, so the photos that went into them are
    // announced here.
    EmitDataUpdated(CheckStateReason::AddedToAlbum, DataModel::ToIds(items));
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_CLUSTERIZE_PHOTOS, UpdateStat(mode, items.size(), count, {}));
}

} // namespace Kelvor::Brisken
