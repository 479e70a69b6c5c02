#pragma once

#include <string>

namespace Kelvor::Proc {

// Implementation names of the photo effects.
struct ImplPhotoNames {
    static const std::string IMAGEMAGICK;
    static const std::string ITK;
    static const std::string OPENCV;
    static const std::string DLIB;
    static const std::string GMIC;
    static const std::string RAW;
    static const std::string NN;
};

} // namespace Kelvor::Proc
