/*
 * Gives the implementation names their storage and their text values.
 */
#include "Fenwarp/ImplNames.h"

namespace Kelvor::Proc {

const std::string ImplNames::DEFAULT = "DEFAULT";
const std::string ImplNames::FFMPEG = "FFMPEG";
const std::string ImplNames::KELVOR = "KELVOR";

} // namespace Kelvor::Proc
