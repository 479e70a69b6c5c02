#pragma once

#include <cstdint>

namespace Kelvor::Sorvent {

// The rule by which the rename dialog builds new names.
enum class RenameSettingsMode : std::int32_t {
    Text = 0,
    Number = 1,
    Date = 2,
    DateTime = 3,
};

} // namespace Kelvor::Sorvent
