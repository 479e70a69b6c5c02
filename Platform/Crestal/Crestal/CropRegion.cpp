/*
 * Defines the class id by which crop settings are found.
 */
#include "Crestal/CropRegion.h"

namespace Kelvor::Crestal {

const std::string CropRegion::CLASS_ID = "CRESTAL_CROP";

} // namespace Kelvor::Crestal
