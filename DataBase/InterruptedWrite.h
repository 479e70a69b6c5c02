#pragma once

#include "Velmora/ioPath.h"

#include <string>

namespace Kelvor::Ambrel {

// What the engine's recovery of a database file found.
struct Recovery {
    enum class Outcome {
        Nothing, // no journal or write-ahead log beside the file
        Recovered, // the engine read the file: a hot journal is rolled back, a write-ahead log written in
        Busy, // another connection holds the file; its own writes end what it began
        Failed // the engine could not read the file; `error` says why
    };
    Outcome outcome = Outcome::Nothing;
    std::string error;
};

// A process that ended inside a write (a kill, a power cut) leaves its journal or write-ahead log beside
// the file, which may then be shorter than its header says or hold half a change until the engine's first
// read mends it. Lets the engine do that read and close the file again, so that whoever looks at the
// file's bytes afterwards sees what the engine sees. A journal that is not hot (its header zeroed, or
// empty) is left alone and the file is not written. Nothing is done without a journal or log.
Recovery RecoverInterruptedWrite(ioPath const& path);

} // namespace Kelvor::Ambrel
