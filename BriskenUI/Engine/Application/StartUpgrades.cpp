#include "BriskenUI/Engine/Application/StartUpgrades.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/ISQLTransaction.h"
#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <glog/logging.h>

#include <exception>
#include <mutex>
#include <optional>
#include <string>

namespace Kelvor::Brisken {
namespace {

using Connection = Ambrel::IDataBaseConnection;

// When no grid paints (an empty catalogue, say), the kept upgrades run this long after the open.
constexpr int WITHOUT_PAINT_MS = 60000;
// Tries of each write, each waiting for the catalogue's write lock as long as any write does: another
// program that holds it past that wait gets a few more, and then the upgrade waits for the next open.
constexpr int WRITE_ATTEMPTS = 4;

// A transaction off the GUI thread takes the connection only once the check has ended; the indexes are
// then made a statement each, so that the screens' reads come between them.
void MakeSearchIndexes(Connection& connection)
{
    connection.StartTransaction("wait for the check")->Commit();
    DatabaseArtifact::EnsureSearchIndexes(connection);
}

struct Kept {
    SP<Connection> connection;
    std::vector<StartUpgrades::Upgrade const*> upgrades;
    int generation = 0;
};

struct State {
    std::mutex mutex;
    std::optional<Kept> kept;
    bool running = false;
    int generation = 0;
    StartUpgrades::FinishedHandler handler;
    void const* handlerOwner = nullptr;
};

State& Shared()
{
    static State state;
    return state;
}

std::string Names(std::vector<StartUpgrades::Upgrade const*> const& upgrades)
{
    std::string names;
    for (auto const* upgrade : upgrades)
        names += (names.empty() ? "" : ", ") + std::string(upgrade->name);
    return names;
}

// A catalogue that existed before the open is checked beside it, and its writes wait for the check.
bool HoldsCommits(Connection const& connection)
{
    auto const* sqlite = dynamic_cast<Ambrel::SQLiteConnection const*>(&connection);
    return sqlite && sqlite->HoldsCommits();
}

std::vector<StartUpgrades::Upgrade const*> Pending(Connection& connection)
{
    std::vector<StartUpgrades::Upgrade const*> pending;
    for (auto const& upgrade : StartUpgrades::List()) {
        try {
            if (upgrade.pending(connection))
                pending.push_back(&upgrade);
        } catch (std::exception const& e) {
            LOG(WARNING) << "Whether the catalogue needs the upgrade of its " << upgrade.name
                         << " cannot be read: " << e.what();
        }
    }
    return pending;
}

// True when the upgrade was written.
bool Write(Connection& connection, StartUpgrades::Upgrade const& upgrade)
{
    for (int attempt = 1; attempt <= WRITE_ATTEMPTS; ++attempt) {
        try {
            if (!upgrade.pending(connection))
                return false;
            upgrade.write(connection);
            LOG(INFO) << "Catalogue upgraded: " << upgrade.name;
            return true;
        } catch (std::exception const& e) {
            // A catalogue that cannot be written now still works; the upgrade waits for the next open.
            if (attempt == WRITE_ATTEMPTS)
                LOG(WARNING) << "The catalogue's " << upgrade.name << " could not be upgraded: " << e.what();
        }
    }
    return false;
}

// On the GUI thread, which owns the connection's timer and its Qt handle: the connection is let go
// there, and the handler reads again what the upgrades changed.
void Finish(SP<Connection> connection, int changes)
{
    StartUpgrades::FinishedHandler handler;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        Shared().running = false;
        handler = Shared().handler;
    }
    connection.reset();
    if (handler)
        handler(changes);
}

void RunKeptOf(std::optional<int> generation)
{
    std::optional<Kept> kept;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        if (!Shared().kept || (generation && Shared().kept->generation != *generation))
            return;
        kept.swap(Shared().kept);
        Shared().running = true;
    }
    LOG(INFO) << "Catalogue upgrades start: " << Names(kept->upgrades);
    QThreadPool::globalInstance()->start([kept = std::move(*kept)]() mutable {
        int changes = StartUpgrades::NoChange;
        for (auto const* upgrade : kept.upgrades)
            if (Write(*kept.connection, *upgrade))
                changes |= upgrade->changes;
        auto* const application = QCoreApplication::instance();
        if (!application) {
            Finish(std::move(kept.connection), StartUpgrades::NoChange);
            return;
        }
        QMetaObject::invokeMethod(
            application,
            [connection = std::move(kept.connection), changes]() mutable { Finish(std::move(connection), changes); },
            Qt::QueuedConnection);
    });
}

} // namespace

std::vector<StartUpgrades::Upgrade> const& StartUpgrades::List()
{
    static std::vector<Upgrade> const upgrades{
        {"search indexes", [](Connection& c) { return !DatabaseArtifact::HasSearchIndexes(c); }, &MakeSearchIndexes,
         NoChange},
        {"kept counts", [](Connection& c) { return !DatabaseArtifact::HasKeptCounts(c); },
         &DatabaseArtifact::WriteKeptCounts, NoChange},
        {"name keys", &DatabaseArtifact::NameKeysPending, &DatabaseArtifact::MakeNameKeys, NoChange},
        {"quality scores", &DatabaseArtifact::QualityScoresPending, &DatabaseArtifact::QueueQualityScoresAgain,
         AnalysisQueue | PhotoAttributes},
    };
    return upgrades;
}

void StartUpgrades::DropKept()
{
    std::optional<Kept> earlier;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        earlier.swap(Shared().kept);
    }
}

void StartUpgrades::RunOrKeep(SP<Connection> const& connection)
{
    DropKept();
    auto pending = Pending(*connection);
    if (pending.empty())
        return;
    if (!HoldsCommits(*connection)) {
        for (auto const* upgrade : pending)
            Write(*connection, *upgrade);
        return;
    }
    LOG(INFO) << "Catalogue upgrades wait for the first painted screen: " << Names(pending);
    int generation = 0;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        generation = ++Shared().generation;
        Shared().kept = Kept{connection, std::move(pending), generation};
    }
    if (auto* application = QCoreApplication::instance())
        QTimer::singleShot(WITHOUT_PAINT_MS, application, [generation] { RunKeptOf(generation); });
}

void StartUpgrades::RunKept()
{
    RunKeptOf(std::nullopt);
}

void StartUpgrades::Forget(Connection const* connection)
{
    std::optional<Kept> dropped;
    {
        std::lock_guard<std::mutex> lock(Shared().mutex);
        if (Shared().kept && Shared().kept->connection.get() == connection)
            dropped.swap(Shared().kept);
    }
}

bool StartUpgrades::Busy()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    return Shared().kept.has_value() || Shared().running;
}

void StartUpgrades::SetFinishedHandler(void const* owner, FinishedHandler handler)
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    if (!handler && Shared().handlerOwner != owner)
        return;
    Shared().handlerOwner = handler ? owner : nullptr;
    Shared().handler = std::move(handler);
}

} // namespace Kelvor::Brisken
