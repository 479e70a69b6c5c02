#pragma once

namespace Kelvor::Brisken {

// Whether a back step stops after an entry or goes on with the entries of the same type below it.
enum class BackFunctionType : int {
    Single = 0,
    Chained = 1,
};

} // namespace Kelvor::Brisken
