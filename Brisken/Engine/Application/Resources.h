#pragma once

namespace Kelvor::Brisken {

// Registers the program's compiled-in resources (its translations). They live in a static library,
// whose registration the linker would otherwise leave out.
void InitResources();

} // namespace Kelvor::Brisken
