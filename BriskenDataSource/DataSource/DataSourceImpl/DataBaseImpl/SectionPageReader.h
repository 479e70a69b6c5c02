#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include "DataBase/IDataBaseConnection.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Reads the members of one folder (or the photos in no album) page by page in a page order, from the
// index on its key (the taken time, the folder of the path): the first screen of a large section
// without reading the rest. A page holds at least the asked number of photos, or every one that is
// left, and always whole keys (days, folders).
class SectionPageReader {
public:
    SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId);

    // The page of the folder's members past `before` in the order (every member when `before` is
    // null); `size` 0 reads every member that is left.
    SectionPage Read(QString const& folderId, bool archive, QString const& before, int size,
                     SectionPageOrder const& order) const;

private:
    // A place of the catalogue as the grid titles it ("country|place"; empty for no place) and its
    // geo ids; the ids that name no place belong to the photos without a place.
    struct PlaceRun {
        QString title;
        std::vector<qlonglong> geoIds;
    };

    SectionPage ReadByImportDay(QString const& members, Ambrel::QueryParameters const& parameters,
                                QString const& before, int size, bool direction0) const;
    // Taken days from the earliest on, the photos without a taken time first.
    SectionPage ReadByTakenDayForward(QString const& members, Ambrel::QueryParameters const& parameters,
                                      QString const& before, int size) const;
    SectionPage ReadByPlace(QString const& members, Ambrel::QueryParameters const& parameters, QString const& before,
                            int size, bool direction0) const;
    // Every place of the catalogue's items, in the order of the grid.
    std::vector<PlaceRun> PlacesInOrder(bool direction0) const;
    // The page keys of the photos read, in the catalogue's order of texts (null first), each with
    // its text and its photo count.
    using PageKeys = std::map<std::pair<bool, QByteArray>, std::pair<QString, int>>;

    // `selection` is the page key column and the FROM and WHERE of the page's photos.
    PageKeys ReadRecords(QString const& selection, Ambrel::QueryParameters const& parameters, SectionPage& page) const;
    // The day counts of a page by taken day, which holds whole days.
    static void KeepDayCounts(SectionPageOrder const& order, PageKeys const& keys, SectionPage& page);

    Ambrel::IDataBaseConnection const& m_connection;
    int const m_localeId;
};

} // namespace Kelvor::Brisken
