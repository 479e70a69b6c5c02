#pragma once

#include "DataBase/ISQLWriter.h"
#include "DataBase/SQLQuery.h"

namespace Kelvor::Ambrel {

// A writer: lives inside a transaction, whose lock covers it.
class SQLQueryWrite : public ISQLWriter, public SQLQuery {
public:
    SQLQueryWrite(QString const& statement, QSqlDatabase& database, bool forwardOnly);

    ISQLWriter& Exec(QueryParameters const& parameters) override;
};

} // namespace Kelvor::Ambrel
