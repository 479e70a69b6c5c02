#pragma once

#include "DataBase/QueryParameters.h"

namespace Kelvor::Ambrel {

// A statement whose rows the caller reads; holds the connection lock while it lives.
class ISQLReader {
public:
    virtual ~ISQLReader() = default;
    virtual ISQLReader& Exec(QueryParameters const& parameters) = 0;
    virtual bool Next() = 0;
    virtual QVariant Value(int column) const = 0;
    virtual int IndexOf(QString const& column, bool mustExist) const = 0;
};

} // namespace Kelvor::Ambrel
