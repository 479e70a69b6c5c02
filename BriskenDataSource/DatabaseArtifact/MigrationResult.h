#pragma once

namespace Kelvor::Brisken {

// What the migration runner found: the stored version was current, lower (migrated), or higher.
enum class MigrationResult : int {
    Actual = 0,
    Migrated = 1,
    TooBigVersion = 2,
};

} // namespace Kelvor::Brisken
