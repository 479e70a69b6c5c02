#pragma once

namespace Kelvor::Sorvent::PropertyConstants {

// Dynamic property of an action or widget that holds the untranslated key of its visible text.
inline constexpr char NAME[] = "sorventName";

} // namespace Kelvor::Sorvent::PropertyConstants
