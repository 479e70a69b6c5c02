#pragma once

#include "Velmora/ioPath.h"

#include <vector>

namespace Kelvor::Brisken {

// Told of the candidates of a lost-file search, on the thread that runs the search.
class IFileFinderHandler {
public:
    // Which properties of a candidate match the lost file; a set of these bits.
    enum MatchType : unsigned {
        MatchNone = 0,
        MatchFolderName = 1,
        MatchBaseName = 2,
        MatchSuffix = 4,
        MatchSize = 8,
    };

    struct Found {
        unsigned match = MatchNone;
        ioPath path;
    };

    virtual void HandleFound(Found const& found) = 0;
    virtual void HandleFinished(std::vector<Found> const& found) = 0;
    virtual ~IFileFinderHandler() = default;
};

} // namespace Kelvor::Brisken
