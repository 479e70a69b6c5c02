/*
 * Adapts Fetchwell to the frame loader interface: a load builds a fresh loader for that call and a
 * size query goes to its static method, so the registered object keeps no state.
 */
#include "Fetchwell/FetchwellFrameLoader.h"

#include "Fetchwell/Fetchwell.h"

#include "Velmora/Timer.h"

namespace Kelvor::Ambrel {
namespace {

struct RegisterAtLoad {
    RegisterAtLoad() { FetchwellFrameLoader::Register(); }
};
// Exists only for its constructor's side effect, during static initialisation.
RegisterAtLoad const REGISTER_AT_LOAD;

} // namespace

SP<Proc::IDataVideo> FetchwellFrameLoader::LoadFrame(SP<Proc::IDataVideo> frame, ioPath const& path,
                                                     Proc::SettingsColorspaceConverter const& conversion,
                                                     SP<Proc::IImageMetadata> const& metadata) const
{
    Core::PerformanceTimer timer;
    // The loader keeps a reference to the timer, so the timer must be declared first to outlive
    // it.
    Fetchwell const loader(timer, conversion);
    // Stays null, since the interface passes no format.
    SP<Conf::IFormatCodecVideo const> format;
    return loader.LoadFrame(std::move(frame), path, format, metadata);
}

Conf::FrameInfo FetchwellFrameLoader::GetFrameInfo(ioPath const& path, SP<Proc::IImageMetadata> const& metadata) const
{
    return Fetchwell::GetFrameInfo(path, metadata);
}

void FetchwellFrameLoader::Register()
{
    RegisterFrameLoader(std::make_shared<FetchwellFrameLoader const>());
}

} // namespace Kelvor::Ambrel
