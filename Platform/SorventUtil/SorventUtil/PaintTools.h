#pragma once

#include <string>

namespace Kelvor::Sorvent::PaintTools {

// Names of the workspace's paint tools; EMPTY switches every tool off.
inline std::string const EMPTY = "EMPTY";
inline std::string const CROP = "CROP";
inline std::string const ORIGINAL_SIDE_BY_SIDE = "ORIGINAL_SIDE_BY_SIDE";

} // namespace Kelvor::Sorvent::PaintTools
