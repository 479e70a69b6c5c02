#pragma once

#include "DataBase/ISQLExternalTransaction.h"
#include "DataBase/ISQLWriter.h"

#include <memory>

namespace Kelvor::Ambrel {

// A named transaction that nests with the one already open on its connection.
// Header-only, so that libraries that only pass transactions around need not link DataBase.
class ISQLTransaction : public ISQLExternalTransaction {
public:
    virtual std::unique_ptr<ISQLWriter> Write(QString const& statement) = 0;
};

} // namespace Kelvor::Ambrel
