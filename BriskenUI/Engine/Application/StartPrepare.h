#pragma once

#include "BriskenUI/Engine/Application/CatalogueOpenException.h"

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/RefCount.h"

#include <functional>

namespace Kelvor::Brisken {

// Opens the catalogue with the geo database and an in-memory database attached and brings its schema
// to the program's version. On first start the geo database is copied from the installed resources.
// Throws Crestal::CopyFileExceptionSorvent when that copy fails and DatabaseTooBigVersionException
// for a catalogue of a newer program, which is left unchanged.
// The file's header and the first page of every table are checked before the connection is handed out;
// the full check of every page runs beside the first screen, and every write waits until it has passed.
SP<Ambrel::IDataBaseConnection> CreateDBConnection();

// What is done on the GUI thread when the full check finds the catalogue damaged after the start, while
// every write stays refused: the user is told in the box of ShowCatalogueProblem unless the program
// sets another reaction (which also ends the program).
using LateCatalogueProblemHandler = std::function<void(CatalogueOpenException const&)>;
void SetLateCatalogueProblemHandler(LateCatalogueProblemHandler handler);

} // namespace Kelvor::Brisken
