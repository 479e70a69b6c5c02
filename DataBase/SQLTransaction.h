#pragma once

#include "DataBase/ConnectionLock.h"
#include "DataBase/ISQLTransaction.h"

#include <QSqlDatabase>

#include <memory>
#include <string>

namespace Kelvor::Ambrel {

// The one engine transaction of a connection, shared by every wrapper that joined it.
// It holds the connection lock from its start until it ends.
class SQLTransaction : public ISQLTransaction {
public:
    // Begins the engine transaction; throws Exception with the driver's text when BEGIN fails.
    SQLTransaction(QSqlDatabase& database, ConnectionLock& lock, std::string const& name);
    ~SQLTransaction() override;

    void Commit() override;
    void Rollback() override;
    std::unique_ptr<ISQLWriter> Write(QString const& statement) override;

    // Ends the engine transaction: commits when the commit mark is set, else rolls back.
    // A failed COMMIT is rolled back and thrown with the driver's text. Runs once; later calls do nothing.
    void End();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
