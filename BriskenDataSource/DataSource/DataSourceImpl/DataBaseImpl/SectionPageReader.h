#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include "DataBase/IDataBaseConnection.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>

namespace Kelvor::Brisken {

// Reads the members of one folder (or the photos in no album) page by page in a page order, from the
// index on its key (the taken time, the folder of the path): the first screen of a large section
// without reading the rest. A page holds at least the asked number of photos, or every one that is
// left, and always whole keys (days, folders).
class SectionPageReader {
public:
    SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId);

    // The page of the folder's members past `before` in the order (every member when `before` is
    // null); `size` 0 reads every member that is left. Taken days are read newest first only.
    SectionPage Read(QString const& folderId, bool archive, QString const& before, int size,
                     SectionPageOrder const& order) const;

private:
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
