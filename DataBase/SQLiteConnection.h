#pragma once

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/ioPath.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Ambrel {

class IntegrityCheck;

using DataBaseCreator = std::function<void(IDataBaseConnection&)>;
using AttachList = std::vector<std::pair<ioPath, QString>>;

// The SQLite connection over Qt's "QSQLITE" driver. One instance is shared by all threads:
// the Qt database handle is kept and used directly on every thread, serialised by one recursive lock.
class SQLiteConnection : public IDataBaseConnection {
public:
    // Opens (creating when missing) the file, attaches the list, runs the creator on a new file.
    // A new file whose attach list or creator fails is removed again, so that a later start creates it afresh.
    static SP<IDataBaseConnection> Create(ioPath const& path, QString const& connectionName,
                                          DataBaseCreator const& creator, AttachList const& attach);
    // A creator for callers that must never get a new file.
    static void SQLiteCreatorDefault(IDataBaseConnection& connection);

    ~SQLiteConnection() override;

    void AddRef() const override;
    long GetRefCount() const override;
    void Release() const override;

    std::unique_ptr<ISQLTransaction> StartTransaction(std::string const& name) override;
    std::unique_ptr<ISQLReader> Read(QString const& statement, bool forwardOnly) const override;
    void EnqueueTableForDrop(QString const& table) override;
    bool IsWanted() const override;

    // Every commit of this connection that writes to the file waits for the check to end and is rolled
    // back when the check found damage, so that nothing is written to a damaged file; transactions off
    // the GUI thread wait for the check before they take the connection. The connection keeps the check
    // and stops it when it closes.
    void HoldCommitsFor(std::shared_ptr<IntegrityCheck> check);
    // Whether the commits are held for a check, running or ended.
    bool HoldsCommits() const;

    // For a connection whose file failed to open; never on an open one.
    bool OpenConnection(AttachList const& attach);
    void CloseConnection();
    bool IsOpen() const;

    // The drop pass that the timer runs; public so that tests need not wait for the timer.
    void DropPass();
    void SetDropInterval(int milliseconds);

private:
    SQLiteConnection(ioPath const& path, QString const& connectionName, DataBaseCreator const& creator);
    bool OpenSequence(AttachList const& attach);
    void SetCacheAndMapping();
    void WaitForCheckOffTheGuiThread(std::string const& name);
    // The open sequence and, on a file that did not exist, the creator; a new file is removed on failure.
    bool OpenAndCreate(AttachList const& attach, bool existedBefore);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
