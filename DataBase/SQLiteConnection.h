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

// How the file is shared between the threads. `Single`: every use goes through the one connection.
// `GuiReadsApart`: the file keeps a write-ahead log, and a query of the GUI thread made while it holds
// nothing of the shared connection (no transaction, no reader) goes to a second connection of its own,
// so that a screen does not wait for another thread's write or its commit; everything else goes
// through the shared connection as before.
enum class Sharing { Single, GuiReadsApart };

// The SQLite connection over Qt's "QSQLITE" driver. One instance is shared by all threads:
// the Qt database handle is kept and used directly on every thread, serialised by one recursive lock.
class SQLiteConnection : public IDataBaseConnection {
public:
    // Opens (creating when missing) the file, attaches the list, runs the creator on a new file.
    // A new file whose attach list or creator fails is removed again, so that a later start creates it afresh.
    static SP<IDataBaseConnection> Create(ioPath const& path, QString const& connectionName,
                                          DataBaseCreator const& creator, AttachList const& attach,
                                          Sharing sharing = Sharing::Single);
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
    // On the GUI thread's own connection where its queries are read: every commit of the shared one moves
    // its data version.
    QString ChangeStamp() const override;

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
    SQLiteConnection(ioPath const& path, QString const& connectionName, DataBaseCreator const& creator,
                     Sharing sharing);
    bool OpenSequence(AttachList const& attach);
    // A read of the GUI thread on its own connection, or null when the read must go through the shared one.
    std::unique_ptr<ISQLReader> ReadApart(QString const& statement, bool forwardOnly) const;
    void SetCacheAndMapping();
    void KeepLog();
    void WaitForCheckOffTheGuiThread(std::string const& name);
    // The open sequence and, on a file that did not exist, the creator; a new file is removed on failure.
    bool OpenAndCreate(AttachList const& attach, bool existedBefore);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
