#pragma once

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/RefCount.h"

namespace Kelvor::Brisken {

// Opens the catalogue with the geo database and an in-memory database attached and brings its schema
// to the program's version. On first start the geo database is copied from the installed resources.
// Throws Crestal::CopyFileExceptionSorvent when that copy fails and DatabaseTooBigVersionException
// for a catalogue of a newer program, which is left unchanged.
SP<Ambrel::IDataBaseConnection> CreateDBConnection();

} // namespace Kelvor::Brisken
