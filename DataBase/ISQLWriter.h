#pragma once

#include "DataBase/QueryParameters.h"

namespace Kelvor::Ambrel {

// A statement that changes data inside a transaction; prepared once, run any number of times.
class ISQLWriter {
public:
    virtual ~ISQLWriter() = default;
    virtual ISQLWriter& Exec(QueryParameters const& parameters) = 0;
};

} // namespace Kelvor::Ambrel
