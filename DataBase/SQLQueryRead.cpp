#include "DataBase/SQLQueryRead.h"

namespace Kelvor::Ambrel {

SQLQueryRead::SQLQueryRead(QString const& statement, QSqlDatabase& database, ConnectionLock& lock, bool forwardOnly)
    : m_lock(lock)
{
    try {
        Init(statement, database, forwardOnly);
    } catch (...) {
        ReleaseStatement();
        throw;
    }
}

// The driver keeps per-connection state for every statement, so the statement goes under the lock.
SQLQueryRead::~SQLQueryRead()
{
    ReleaseStatement();
}

ISQLReader& SQLQueryRead::Exec(QueryParameters const& parameters)
{
    ExecImpl(parameters);
    return *this;
}

bool SQLQueryRead::Next()
{
    return NextImpl();
}

QVariant SQLQueryRead::Value(int column) const
{
    return ValueImpl(column);
}

int SQLQueryRead::IndexOf(QString const& column, bool mustExist) const
{
    return IndexOfImpl(column, mustExist);
}

} // namespace Kelvor::Ambrel
