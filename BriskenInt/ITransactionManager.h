#pragma once

#include "DataBase/ISQLTransaction.h"

#include <memory>
#include <string>

namespace Kelvor::Brisken {

// Starts transactions that code outside the data layer may only commit or roll back.
class IExternalTransactionManager {
public:
    virtual std::unique_ptr<Ambrel::ISQLExternalTransaction> StartExternal(std::string const& name) = 0;
    virtual ~IExternalTransactionManager() = default;
};

// Implemented by every catalogue source: a named transaction on the shared catalogue connection,
// which the stores' own transactions join while it lives.
class ITransactionManager : public IExternalTransactionManager {
public:
    std::unique_ptr<Ambrel::ISQLExternalTransaction> StartExternal(std::string const& name) override
    {
        return Start(name);
    }
    virtual std::unique_ptr<Ambrel::ISQLTransaction> Start(std::string const& name) = 0;
};

} // namespace Kelvor::Brisken
