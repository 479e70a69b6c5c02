/*
 * Gives each caller a share of one engine transaction and passes its writes and its vote on to it.
 * Commit, Rollback or destruction gives the share up through Release, and the last share to go
 * ends the engine transaction. A null transaction pointer marks a finished wrapper, on which
 * Commit and Rollback do nothing.
 */
#include "DataBase/SQLTransactionWrapper.h"

#include "DataBase/SQLTransaction.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"

#include <glog/logging.h>

namespace Kelvor::Ambrel {

namespace {

std::string LogName(std::string const& name)
{
    return name.empty() ? std::string("Transaction") : name;
}

} // namespace

struct SQLTransactionWrapper::Impl {
    Impl(std::shared_ptr<SQLTransaction> shared, std::string const& wrapperName)
        : transaction(std::move(shared)), name(wrapperName), timer(timerSink)
    {}

    std::shared_ptr<SQLTransaction> transaction;
    std::string name;
    long long timerSink = 0;
    Core::TimerSimple timer;

    double Milliseconds() const { return static_cast<double>(timer.Elapsed()) / 1000; }
};

SQLTransactionWrapper::SQLTransactionWrapper(std::shared_ptr<SQLTransaction> transaction, std::string const& name)
    : m_impl(std::make_unique<Impl>(std::move(transaction), name))
{
    VLOG(30) << LogName(m_impl->name) << " wrapper started";
}

SQLTransactionWrapper::~SQLTransactionWrapper()
{
    if (!m_impl->transaction)
        return;
    // An unfinished share spoils the whole transaction, even if the other shares commit.
    m_impl->transaction->Rollback();
    try {
        Release();
    } catch (std::exception const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
    }
}

void SQLTransactionWrapper::Commit()
{
    if (!m_impl->transaction)
        return;
    // Only a mark while other shares remain; the engine commits when the last one goes.
    m_impl->transaction->Commit();
    VLOG(30) << LogName(m_impl->name) << " wrapper done for " << m_impl->Milliseconds() << " ms";
    Release();
}

void SQLTransactionWrapper::Rollback()
{
    if (!m_impl->transaction)
        return;
    m_impl->transaction->Rollback();
    VLOG(30) << LogName(m_impl->name) << " wrapper was rolled back for " << m_impl->Milliseconds() << " ms";
    Release();
}

std::unique_ptr<ISQLWriter> SQLTransactionWrapper::Write(QString const& statement)
{
    if (!m_impl->transaction)
        VELMORA_THROW(Exception, "Transaction " + LogName(m_impl->name) + " has already finished");
    return m_impl->transaction->Write(statement);
}

void SQLTransactionWrapper::Release()
{
    // Moved out first, so the wrapper counts as finished even when End throws. With two wrappers,
    // the first to finish sees a count of 2 and just drops its share; the second sees 1 and calls
    // End.
    std::shared_ptr<SQLTransaction> last = std::move(m_impl->transaction);
    // Every share lives on the thread that holds the connection lock, so the count is exact here.
    if (last.use_count() == 1)
        last->End();
}

} // namespace Kelvor::Ambrel
