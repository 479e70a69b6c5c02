#pragma once

#include <string>

namespace Kelvor::Proc {

// Implementation names under which effects are registered with the effect factory.
struct ImplNames {
    static const std::string DEFAULT;
    static const std::string FFMPEG; // the stream decoders of the codec factory
    static const std::string KELVOR; // the system's own effect plug-ins
};

} // namespace Kelvor::Proc
