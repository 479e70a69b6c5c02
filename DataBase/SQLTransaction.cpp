/*
 * Begins an engine transaction under the connection lock, collects commit and rollback marks while
 * writers run, and acts on them once in End. Commit and Rollback only set marks, so several
 * holders can vote before the engine is told anything. Without a commit mark, End rolls back.
 */
#include "DataBase/SQLTransaction.h"

#include "DataBase/SQLQueryWrite.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"

#include <QSqlError>

#include <glog/logging.h>

#include <mutex>

namespace Kelvor::Ambrel {

namespace {

std::string LogName(std::string const& name)
{
    return name.empty() ? std::string("Transaction") : name;
}

std::string ErrorText(QSqlDatabase const& database)
{
    QSqlError const error = database.lastError();
    return (error.driverText() + "\n" + error.databaseText()).toStdString();
}

} // namespace

struct SQLTransaction::Impl {
    Impl(QSqlDatabase& db, ConnectionLock& mutex, std::string const& transactionName)
        : lock(mutex), holder(mutex), database(db), name(transactionName), timer(timerSink)
    {}

    ConnectionLock& lock;
    // Declared before the database handle, so it is locked first and let go after that handle is
    // gone. It is freed with Impl, not by End itself.
    std::unique_lock<ConnectionLock> holder;
    QSqlDatabase database;
    bool commitMark = false;
    bool rollbackMark = false;
    bool ended = false;
    std::string name;
    long long timerSink = 0;
    Core::TimerSimple timer;

    double Milliseconds() const { return static_cast<double>(timer.Elapsed()) / 1000; }
};

SQLTransaction::SQLTransaction(QSqlDatabase& database, ConnectionLock& lock, std::string const& name)
    : m_impl(std::make_unique<Impl>(database, lock, name))
{
    if (!m_impl->database.transaction()) {
        m_impl->ended = true;
        VELMORA_THROW(Exception, "Cannot begin transaction " + LogName(name) + ": " + ErrorText(m_impl->database));
    }
    VLOG(30) << LogName(m_impl->name) << " started";
}

// Ends a transaction nobody ended; the error is logged because an exception must not leave a
// destructor.
SQLTransaction::~SQLTransaction()
{
    try {
        End();
    } catch (std::exception const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
    }
}

void SQLTransaction::Commit()
{
    // A rollback mark is final: a later Commit from another holder cannot bring the transaction
    // back.
    if (!m_impl->rollbackMark)
        m_impl->commitMark = true;
}

void SQLTransaction::Rollback()
{
    m_impl->commitMark = false;
    m_impl->rollbackMark = true;
}

std::unique_ptr<ISQLWriter> SQLTransaction::Write(QString const& statement)
{
    // A new statement needs a new Commit: after Commit, Write and no second Commit, End rolls back
    // the earlier work too.
    m_impl->commitMark = false;
    return std::make_unique<SQLQueryWrite>(statement, m_impl->database, true);
}

void SQLTransaction::End()
{
    if (m_impl->ended)
        return;
    // Set before the engine is called, so that when a failed commit throws, the destructor's call
    // does not try again.
    m_impl->ended = true;
    if (m_impl->commitMark) {
        if (m_impl->database.commit()) {
            VLOG(30) << LogName(m_impl->name) << " done for " << m_impl->Milliseconds() << " ms";
            return;
        }
        // Read before the rollback, which may replace the connection's last error.
        std::string const error = ErrorText(m_impl->database);
        m_impl->database.rollback();
        VLOG(30) << LogName(m_impl->name) << " was rolled back for " << m_impl->Milliseconds() << " ms";
        VELMORA_THROW(Exception, "Cannot commit transaction " + LogName(m_impl->name) + ": " + error);
    }
    if (!m_impl->database.rollback())
        LOG(ERROR) << "Cannot roll back transaction " << LogName(m_impl->name) << ": " << ErrorText(m_impl->database);
    VLOG(30) << LogName(m_impl->name) << " was rolled back for " << m_impl->Milliseconds() << " ms";
}

} // namespace Kelvor::Ambrel
