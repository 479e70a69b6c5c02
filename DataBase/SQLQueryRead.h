/*
 * Declares the reader that ties one prepared statement to the connection lock.
 */
#pragma once

#include "DataBase/ConnectionLock.h"
#include "DataBase/ISQLReader.h"
#include "DataBase/SQLQuery.h"

#include <mutex>

namespace Kelvor::Ambrel {

// A reader: holds the connection lock from construction to destruction.
class SQLQueryRead : public ISQLReader, public SQLQuery {
public:
    SQLQueryRead(QString const& statement, QSqlDatabase& database, ConnectionLock& lock, bool forwardOnly);
    ~SQLQueryRead() override;

    ISQLReader& Exec(QueryParameters const& parameters) override;
    bool Next() override;
    QVariant Value(int column) const override;
    int IndexOf(QString const& column, bool mustExist) const override;

private:
    // Members are destroyed before base classes, so this lock would go before the statement held
    // in SQLQuery; the destructor therefore releases the statement itself.
    std::unique_lock<ConnectionLock> m_lock;
};

} // namespace Kelvor::Ambrel
