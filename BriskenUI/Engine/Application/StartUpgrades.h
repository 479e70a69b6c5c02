#pragma once

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/RefCount.h"

#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// The upgrades that the open of a catalogue made by an earlier version finds pending. On a catalogue
// whose writes wait for its integrity check they wait for the first painted grid and then write, one
// after another, off the GUI thread, so the first screen waits neither for the check nor for them; on
// a new catalogue they run at the open. An upgrade is one line of the list in StartUpgrades.cpp. (The
// drop of the similar-photo groups of another signature is none: it is known only once the analysis
// models are found, and ProcessDataManager::SetReady writes it in short parts off the GUI thread,
// which leave the first paint alone, before the analysis reads its queue.)
class StartUpgrades {
public:
    // What an upgrade changes that the screens or the analysis read again once it has run.
    enum Change {
        NoChange = 0,
        // The analysis queue: the analysis reads it again.
        AnalysisQueue = 1,
        // Attributes of photos that the similar-photo groups show.
        PhotoAttributes = 2,
    };

    struct Upgrade {
        char const* name;
        // A read: whether the catalogue still needs the upgrade.
        std::function<bool(Ambrel::IDataBaseConnection&)> pending;
        // The write; throws when it cannot be made, and is then tried again at the next open.
        std::function<void(Ambrel::IDataBaseConnection&)> write;
        int changes;
    };

    // Every upgrade, in the order they run.
    static std::vector<Upgrade> const& List();

    // At the open: finds the pending upgrades and runs them now, or keeps them for the first paint when
    // the connection's writes wait for its check. Whatever an earlier open kept is dropped.
    static void RunOrKeep(SP<Ambrel::IDataBaseConnection> const& connection);
    // The first grid has painted: the kept upgrades start on a thread of their own. Also called, when no
    // grid paints (an empty catalogue), some seconds after the open.
    static void RunKept();
    // Drops the kept upgrades of the connection that is closing, which then wait for the next open.
    static void Forget(Ambrel::IDataBaseConnection const* connection);
    // Drops whatever upgrades an earlier open kept, and with them its connection: called before the
    // catalogue is opened again, whose connection takes the same name.
    static void DropKept();
    // Whether upgrades are kept or running.
    static bool Busy();

    // Called on the GUI thread with the changes (bits of Change) once the kept upgrades have run. An
    // empty handler unsets the owner's own only.
    using FinishedHandler = std::function<void(int changes)>;
    static void SetFinishedHandler(void const* owner, FinishedHandler handler);
};

} // namespace Kelvor::Brisken
