#pragma once

#include "BriskenDataSource/DataSource/DataSourceException.h"

namespace Kelvor::Brisken {

// The catalogue was written by a newer program.
class DatabaseTooBigVersionException : public virtual DataSourceException {};

} // namespace Kelvor::Brisken
