#pragma once

#include "Velmora/Exception.h"

#include <QString>

#include <string>
#include <vector>

namespace Kelvor::Brisken {

// Extra text of a catalogue error, such as the id that was looked up.
using TagDetails = boost::error_info<struct TagDetails_, std::string>;

// Base of the catalogue's own errors.
class DataSourceException : public virtual Exception {};

// A look-up by id that found nothing.
class DataSourceNoDataException : public virtual DataSourceException {};

// A read of a store that failed below it (a statement that cannot run, a broken catalogue); the
// description names the read and gives the failure's own text.
class DataSourceReadException : public virtual DataSourceException {};

// The ids of the items that an add stored before it failed and that stay in the catalogue.
using TagKeptIds = boost::error_info<struct TagKeptIds_, std::vector<QString>>;

// An add of many items that failed after some of its parts were stored and could not take them back
// (a full disk refuses that write too): those items stay in the catalogue, their ids as TagKeptIds, the
// others were not added. The failure's own text is the description.
class DataSourcePartlyAddedException : public virtual DataSourceException {};

// A face write on a catalogue without the face tables: no later write of a face can succeed on it.
class DataSourceNoFacesException : public virtual DataSourceException {};

} // namespace Kelvor::Brisken
