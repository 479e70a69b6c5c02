#pragma once

#include "Velmora/Exception.h"
#include "Velmora/RefCount.h"
#include "Velmora/ioPath.h"

#include <memory>

namespace Kelvor::Conf {
struct FrameInfo;
}

namespace Kelvor::Proc {
class IDataVideo;
class IImageMetadata;
class SettingsColorspaceConverter;
} // namespace Kelvor::Proc

namespace Kelvor::Ambrel {

// A photo could not be loaded into a frame.
class FrameLoadException : public virtual Exception {};

// Why the decoders refused the file (a decode over the memory budget, corrupt data), beside the
// description of a load failure, so that a message can say it. A photo refused only for its size also
// carries its size in pixels (Media::TagRefusedSize, Wendrik/DecodeLimits.h).
using TagLoadReason = boost::error_info<struct TagLoadReason_, std::string>;

// Loads photo files into upright frames for the libraries below the program, which cannot reach the
// program's own image loader. The image loader implements it and registers itself when it is loaded;
// an executable without it registers a loader of its own.
class IFrameLoader {
public:
    virtual ~IFrameLoader() = default;

    // `frame`, when given, is the decoded photo to turn upright; without it the file is decoded. The
    // frame is converted to the first pixel format of `conversion` that fits. Throws on any failure.
    virtual SP<Proc::IDataVideo> LoadFrame(SP<Proc::IDataVideo> frame, ioPath const& path,
                                           Proc::SettingsColorspaceConverter const& conversion,
                                           SP<Proc::IImageMetadata> const& metadata) const = 0;
    // The size of the upright photo. Throws when the file cannot be read.
    virtual Conf::FrameInfo GetFrameInfo(ioPath const& path, SP<Proc::IImageMetadata> const& metadata) const = 0;
};

// Replaces the loader of the process; safe on any thread.
void RegisterFrameLoader(std::shared_ptr<IFrameLoader const> loader);
// The loader of the process; throws FrameLoadException when none is registered.
std::shared_ptr<IFrameLoader const> GetFrameLoader();

} // namespace Kelvor::Ambrel
