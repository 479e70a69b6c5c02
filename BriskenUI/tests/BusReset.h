#pragma once

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken::Test {

// The fixture's first member: the bus starts empty before the other members register on it and is
// emptied again after they are gone.
struct BusReset {
    BusReset() { Util::ObjectsConnector::Reset(); }
    ~BusReset() { Util::ObjectsConnector::Reset(); }
    BusReset(BusReset const&) = delete;
    BusReset& operator=(BusReset const&) = delete;
};

} // namespace Kelvor::Brisken::Test
