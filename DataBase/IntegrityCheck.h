#pragma once

#include "Velmora/ioPath.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvor::Ambrel {

// The engine's quick check of a whole database file (every page of every b-tree), on a read-only
// connection and a thread of its own, so that nobody waits for it who does not write. Its read
// transaction begins before Start returns and lasts until the check ends: with a rollback journal the
// engine's lock keeps every other connection's writes out of the file until then, and for as long as the
// check lives when it found damage; with a write-ahead log the check reads the state of its start, and
// the connection that holds its commits for the check (SQLiteConnection::HoldCommitsFor) keeps them out.
class IntegrityCheck {
public:
    // Called once on the check's thread when it ends: empty when the file passed or the check was
    // stopped, else the engine's first finding.
    using Finished = std::function<void(std::string const& finding)>;

    // Throws Core::Exception when the file cannot be opened for reading.
    static std::shared_ptr<IntegrityCheck> Start(ioPath const& path, Finished finished);
    // Stops a running check and waits for its thread.
    ~IntegrityCheck();
    IntegrityCheck(IntegrityCheck const&) = delete;
    IntegrityCheck& operator=(IntegrityCheck const&) = delete;

    // Waits for the end of the check; false when it found damage.
    bool Passed() const;
    // Whether the check has ended, without waiting.
    bool Ended() const;

    struct Impl;

private:
    explicit IntegrityCheck(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Ambrel
