#pragma once

#include "DataBase/IDataBaseConnection.h"

namespace Kelvor::Brisken::FaceTables {

// Whether the catalogue has the tables of faces and their thumbnails. The migration stops at a
// schema without them, so on such a catalogue face reads find nothing and face writes fail.
bool Exist(Ambrel::IDataBaseConnection const& connection);

// The catalogue's error for a face write on a catalogue without the face tables, a
// DataSourceNoFacesException.
[[noreturn]] void ThrowMissing();

} // namespace Kelvor::Brisken::FaceTables
