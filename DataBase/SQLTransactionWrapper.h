#pragma once

#include "DataBase/ISQLTransaction.h"

#include <memory>
#include <string>

namespace Kelvor::Ambrel {

class SQLTransaction;

// What every caller of StartTransaction holds: one share of the connection's engine transaction.
// Finished by one Commit or one Rollback; destroyed unfinished it rolls the transaction back.
class SQLTransactionWrapper : public ISQLTransaction {
public:
    SQLTransactionWrapper(std::shared_ptr<SQLTransaction> transaction, std::string const& name);
    ~SQLTransactionWrapper() override;

    // When this is the last share, the engine transaction ends here, and a failed COMMIT throws.
    void Commit() override;
    void Rollback() override;
    // Throws Exception on a wrapper that has already finished.
    std::unique_ptr<ISQLWriter> Write(QString const& statement) override;

private:
    void Release();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
