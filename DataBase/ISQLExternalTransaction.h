#pragma once

namespace Kelvor::Ambrel {

// The view of a transaction that code outside the data layer holds: commit or roll back only.
class ISQLExternalTransaction {
public:
    virtual ~ISQLExternalTransaction() = default;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

} // namespace Kelvor::Ambrel
