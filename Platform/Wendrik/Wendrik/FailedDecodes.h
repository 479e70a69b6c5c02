#pragma once

#include "Velmora/ioPath.h"

#include <boost/exception_ptr.hpp>

#include <string>

namespace Kelvor::Media {

// The files whose decode failed, each with its failure and what the file was then (its size, its
// modification and status-change times, its inode) under the decode budget of then: a file that has
// not changed since is not decoded again, and its failure is given at once. `use` tells apart the
// decodes of one file that can fail apart (a full decode, one reduced to a size).
class FailedDecodes {
public:
    // The failure remembered for the file under `use` while the file and the budget are as they were
    // at that failure; empty otherwise.
    static boost::exception_ptr Recall(ioPath const& path, std::string const& use);
    // Remembers the failure of the file as it is now; a file whose state cannot be read is not remembered.
    static void Remember(ioPath const& path, std::string const& use, boost::exception_ptr const& failure);
};

} // namespace Kelvor::Media
