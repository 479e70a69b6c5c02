#pragma once

#include "BriskenUndo/BatchUndo/Str/IStr.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// The records read back from the history, by step number, in the order they were read.
using StrMap = std::map<int, std::vector<std::unique_ptr<IStr>>>;

// Records found applied on disk at loading although their stored form was written before: an undo
// or redo killed after their file moves.
using AppliedSet = std::set<IStr const*>;
// The two flags of CheckAnnihilate: the new record is cancelled, the other record is to go.
using Annihilation = std::pair<bool, bool>;

} // namespace Kelvor::Brisken::BatchUndo
