#pragma once

#include "Fetchwell/AmbrelException.h"

#include "Fenwarp/IFormatCodecVideo.h"
#include "Trivane/IBlob.h"
#include "Trivane/IImageMetadata.h"
#include "Trivane/IOneInputEffectVideo.h"
#include "Velmora/Timer.h"
#include "Velmora/ioPath.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <functional>
#include <string>
#include <vector>

namespace Kelvor::Ambrel {

// Loads a photo file or a blob into an upright frame, trying the decoders in a fixed order, and
// applies the orientation, the resolution and an optional colour-space conversion.
class Fetchwell {
public:
    Fetchwell(Core::PerformanceTimer& timer, Proc::SettingsColorspaceConverter const& conversion);
    ~Fetchwell();
    Fetchwell(Fetchwell const&) = delete;
    Fetchwell& operator=(Fetchwell const&) = delete;

    // Throws FetchwellException ("Cannot load frame from \"path\"") on any failure.
    SP<Proc::IDataVideo> LoadFrame(SP<Proc::IDataVideo> frame, ioPath const& path,
                                   SP<Conf::IFormatCodecVideo const>& format,
                                   SP<Proc::IImageMetadata> const& metadata) const;
    SP<Proc::IDataVideo> LoadFrame(SP<IBlob const> blob, SP<Conf::IFormatCodecVideo const>& format,
                                   SP<Proc::IImageMetadata> const& metadata) const;

    // The size of the upright photo, from the header where it can be read, else by decoding.
    static Conf::FrameInfo GetFrameInfo(ioPath const& path, SP<Proc::IImageMetadata> const& metadata);

private:
    // One way of loading a file: an implementation name and its loading function.
    struct Candidate {
        std::string name;
        std::function<SP<Proc::IDataVideo>(ioPath const&, SP<Conf::IFormatCodecVideo const>&, SP<Proc::IImageMetadata>)>
            load;
    };

    SP<Proc::IDataVideo> LoadFrameImpl(SP<Proc::IDataVideo> frame, ioPath const& path,
                                       SP<Conf::IFormatCodecVideo const>& format,
                                       SP<Proc::IImageMetadata> const& metadata) const;
    std::vector<Candidate> MakeCandidates() const;
    // Tries the candidates, the preferred one first; throws AmbrelException when none loads the file.
    SP<Proc::IDataVideo> Decode(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format,
                                SP<Proc::IImageMetadata> const& metadata) const;
    SP<Proc::IDataVideo> LoadViaStream(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format) const;
    SP<Proc::IDataVideo> LoadViaEffectIO(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format,
                                         std::string const& implementation,
                                         SP<Proc::IImageMetadata> const& metadata) const;

    Core::PerformanceTimer& m_timer;
    SP<Proc::IOneInputEffectVideo> m_converter;
};

} // namespace Kelvor::Ambrel
