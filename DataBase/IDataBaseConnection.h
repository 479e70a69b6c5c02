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
    // A text that changes whenever the catalogue may have changed for the calling thread: every row this
    // connection changed (inside triggers too), every commit of another connection (or a file changed
    // behind it), every change of the tables.
    virtual QString ChangeStamp() const
    {
        auto reader = Read(QStringLiteral("SELECT total_changes() || ':' || d.data_version || ':' || s.schema_version "
                                          "FROM pragma_data_version d, pragma_schema_version s"),
                           true);
        reader->Exec({});
        return reader->Next() ? reader->Value(0).toString() : QString();
    }
};

} // namespace Kelvor::Ambrel
