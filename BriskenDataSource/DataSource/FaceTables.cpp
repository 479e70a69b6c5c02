/*
 * Tells from SQLite's schema table whether the face tables are there, and raises the error for
 * face writes when they are not.
 */
#include "BriskenDataSource/DataSource/FaceTables.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

namespace Kelvor::Brisken::FaceTables {

bool Exist(Ambrel::IDataBaseConnection const& connection)
{
    auto reader = connection.Read("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('person', "
                                  "'face', 'face_descriptor', 'face_preview_cache')",
                                  true);
    reader->Exec({});
    // All four names must be found: a catalogue with three of them gives count 3 and reads as
    // false.
    return reader->Next() && reader->Value(0).toInt() == 4;
}

void ThrowMissing()
{
    DataSourceNoFacesException e;
    e << TagDescription("The catalogue has no face tables: it keeps no faces and no face thumbnails");
    BOOST_THROW_EXCEPTION(AddStack(e));
}

} // namespace Kelvor::Brisken::FaceTables
