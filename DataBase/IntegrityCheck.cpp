#include "DataBase/IntegrityCheck.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Kelvor::Ambrel {
namespace {

void Execute(sqlite3* db, char const* statement)
{
    char* error = nullptr;
    if (sqlite3_exec(db, statement, nullptr, nullptr, &error) == SQLITE_OK)
        return;
    std::string const text = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    VELMORA_THROW(Exception, std::string(statement) + ": " + text);
}

// The first line of the quick check: "ok" for a sound file and for a check stopped before its end.
std::string QuickCheck(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    // A stop may come while the statement is being prepared: that is no finding either.
    int const prepared = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (prepared == SQLITE_INTERRUPT)
        return "ok";
    if (prepared != SQLITE_OK)
        return sqlite3_errmsg(db);
    int const step = sqlite3_step(statement);
    std::string finding = "ok";
    if (step == SQLITE_ROW)
        finding = reinterpret_cast<char const*>(sqlite3_column_text(statement, 0));
    else if (step != SQLITE_INTERRUPT)
        finding = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return finding;
}

} // namespace

struct IntegrityCheck::Impl {
    sqlite3* db = nullptr;
    std::string path;
    Finished finished;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    bool done = false;
    bool passed = true;
    std::atomic<bool> stopped{false};

    void Close()
    {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }

    void Run()
    {
        auto const started = std::chrono::steady_clock::now();
        std::string const finding = QuickCheck(db);
        bool const sound = finding == "ok";
        // The verdict is known before the read transaction ends and writes may reach the file.
        {
            std::lock_guard<std::mutex> lock(mutex);
            passed = sound;
            done = true;
        }
        ended.notify_all();
        // A damaged file stays under the check's read lock until the check goes, so that no write of
        // another connection, not even a cache spill before its commit, can reach it.
        if (sound)
            Close();
        auto const ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        if (stopped)
            LOG(INFO) << "Integrity check of " << path << " stopped after " << ms << " ms";
        else if (sound)
            LOG(INFO) << "Integrity of " << path << " checked in " << ms << " ms";
        else
            LOG(ERROR) << "Integrity check of " << path << " failed: " << finding;
        if (finished)
            finished(sound ? std::string() : finding);
    }
};

std::shared_ptr<IntegrityCheck> IntegrityCheck::Start(ioPath const& path, Finished finished)
{
    auto impl = std::make_unique<Impl>();
    impl->path = path.utf8string();
    impl->finished = std::move(finished);
    if (sqlite3_open_v2(impl->path.c_str(), &impl->db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string const text = impl->db ? sqlite3_errmsg(impl->db) : "out of memory";
        sqlite3_close(impl->db);
        VELMORA_THROW(Exception, "Cannot open " + impl->path + " for its check: " + text, impl->path);
    }
    try {
        // Reading the schema inside the transaction takes the shared lock now, not on the thread.
        Execute(impl->db, "BEGIN");
        Execute(impl->db, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        sqlite3_close(impl->db);
        throw;
    }
    std::shared_ptr<IntegrityCheck> check(new IntegrityCheck(std::move(impl)));
    Impl* raw = check->m_impl.get();
    raw->thread = std::thread([raw] { raw->Run(); });
    return check;
}

IntegrityCheck::IntegrityCheck(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{}

IntegrityCheck::~IntegrityCheck()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (!m_impl->done && m_impl->db) {
            m_impl->stopped = true;
            sqlite3_interrupt(m_impl->db);
        }
    }
    if (m_impl->thread.joinable())
        m_impl->thread.join();
    if (m_impl->db)
        m_impl->Close();
}

bool IntegrityCheck::Passed() const
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    m_impl->ended.wait(lock, [this] { return m_impl->done; });
    return m_impl->passed;
}

bool IntegrityCheck::Ended() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->done;
}

} // namespace Kelvor::Ambrel
