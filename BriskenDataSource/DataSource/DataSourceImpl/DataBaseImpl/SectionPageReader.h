#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include "DataBase/IDataBaseConnection.h"

#include <QString>

namespace Kelvor::Brisken {

// Reads the members of one folder (or the photos in no album) page by page in taken order from the index on the taken time:
// the first screen of a large section without reading the rest. A page holds at least the asked
// number of photos, or every one that is left, and always whole days.
class SectionPageReader {
public:
    SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId);

    // The page of the folder's members taken before `before` (every member when `before` is null);
    // `size` 0 reads every member that is left.
    SectionPage Read(QString const& folderId, bool archive, QString const& before, int size) const;

private:
    // The taken time of the size-th newest member before `before`; null when there are fewer.
    QString Boundary(QString const& members, Ambrel::QueryParameters const& parameters, bool bounded, int size) const;
    // `selection` is the FROM and WHERE of the page's photos.
    void ReadRecords(QString const& selection, Ambrel::QueryParameters const& parameters, SectionPage& page) const;
    void ReadDayCounts(QString const& selection, Ambrel::QueryParameters const& parameters, SectionPage& page) const;

    Ambrel::IDataBaseConnection const& m_connection;
    int const m_localeId;
};

} // namespace Kelvor::Brisken
