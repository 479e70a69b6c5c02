#pragma once

#include <string>

namespace Kelvor::Brisken {

// Throws std::runtime_error with the text, a line break and the call stack, recording the throw site.
[[noreturn]] void ThrowItemCastError(std::string const& text);

} // namespace Kelvor::Brisken
