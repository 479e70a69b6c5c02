#pragma once

#include "AmbrelInt/IFrameLoader.h"

namespace Kelvor::Ambrel {

// The image loader as the frame loader of the libraries below the program. It registers itself when
// the library is loaded, so every program that links the loader has it from its start.
class FetchwellFrameLoader : public IFrameLoader {
public:
    SP<Proc::IDataVideo> LoadFrame(SP<Proc::IDataVideo> frame, ioPath const& path,
                                   Proc::SettingsColorspaceConverter const& conversion,
                                   SP<Proc::IImageMetadata> const& metadata) const override;
    Conf::FrameInfo GetFrameInfo(ioPath const& path, SP<Proc::IImageMetadata> const& metadata) const override;

    // Makes this loader the frame loader of the process; for executables that do not load the library
    // at their start.
    static void Register();
};

} // namespace Kelvor::Ambrel
