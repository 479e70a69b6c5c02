/*
 * Prepares the statement on construction and runs it at each Exec, which returns the writer for
 * chaining.
 */
#include "DataBase/SQLQueryWrite.h"

namespace Kelvor::Ambrel {

SQLQueryWrite::SQLQueryWrite(QString const& statement, QSqlDatabase& database, bool forwardOnly)
{
    Init(statement, database, forwardOnly);
}

ISQLWriter& SQLQueryWrite::Exec(QueryParameters const& parameters)
{
    ExecImpl(parameters);
    return *this;
}

} // namespace Kelvor::Ambrel
