/*
 * Defines the implementation names as text; the first three end in _IMPL and the others do not, so
 * use the constants.
 */
#include "Dialmora/ImplPhotoNames.h"

namespace Kelvor::Proc {

const std::string ImplPhotoNames::IMAGEMAGICK = "IMAGEMAGICK_IMPL";
const std::string ImplPhotoNames::ITK = "ITK_IMPL";
const std::string ImplPhotoNames::OPENCV = "OPENCV_IMPL";
const std::string ImplPhotoNames::DLIB = "DLIB";
const std::string ImplPhotoNames::GMIC = "GMIC";
const std::string ImplPhotoNames::RAW = "RAW";
const std::string ImplPhotoNames::NN = "NN";

} // namespace Kelvor::Proc
