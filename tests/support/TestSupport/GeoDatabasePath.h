#pragma once

#include <QString>

namespace Kelvor::TestSupport {

// The geo database that the build generated; test suites declared with GEO_DATABASE have its path.
inline QString GeneratedGeoDatabase()
{
#ifdef BRISKEN_GEO_DATABASE_PATH
    return QString::fromUtf8(BRISKEN_GEO_DATABASE_PATH);
#else
    return QString();
#endif
}

} // namespace Kelvor::TestSupport
