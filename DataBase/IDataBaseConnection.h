#pragma once

#include "DataBase/ISQLReader.h"
#include "DataBase/ISQLTransaction.h"

#include "Velmora/RefCount.h"

#include <memory>
#include <string>

namespace Kelvor::Ambrel {

// One shared, reference-counted database connection; every use is serialised by one recursive lock.
class IDataBaseConnection : public virtual IRefCountable {
public:
    virtual std::unique_ptr<ISQLTransaction> StartTransaction(std::string const& name) = 0;
    virtual std::unique_ptr<ISQLReader> Read(QString const& statement, bool forwardOnly) const = 0;
    virtual void EnqueueTableForDrop(QString const& table) = 0;
    // True while another thread waits for the connection: a long write in parts ends its part early.
    virtual bool IsWanted() const { return false; }
};

} // namespace Kelvor::Ambrel
