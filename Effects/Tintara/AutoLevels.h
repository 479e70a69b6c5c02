#pragma once

#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Trivane/IDataVideo.h"
#include "Trivane/IFactoryDataVideo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Kelvor::Proc {

// The tables of automatic balance: level stretches of each colour channel (and of the luma) found from a frame's
// own histograms, and a brightness factor, folded into one table per colour byte of a packed format.
class AutoLevels {
public:
    struct PackedFormat {
        int pixelSize;
        bool isBgr;
    };
    // The packed formats whose pixels the levels are counted and mapped in.
    static std::map<PixFmt, PackedFormat> const& Formats();
    // The same formats as a list, in the map's order.
    static std::vector<PixFmt> const& FormatList();

    explicit AutoLevels(SettingsEffectColorBalanceAuto const& settings);

    // Hands the pixels of a frame, one plane of rows after another, to the function it is given.
    using Pieces = std::function<void(std::function<void(PlaneConst const&)> const&)>;

    // The tables of the brightness alone, the same in every format.
    std::vector<ByteTable> const& Brightness();

    // The tables of the settings for a frame of `format` (one of Formats()) and size `info`, whose pixels
    // `pieces` hands.
    std::vector<ByteTable> const& Find(PixFmt format, Conf::FrameInfo const& info, Pieces const& pieces);

    // `source` read in `counted` (one of Formats()) as the converter would convert it, its tables found and
    // applied, and written back converted into `target`, a frame of the format and size of `source`; a strip of
    // rows at a time, so that no converted copy of the whole frame is made. `target` may be `source` itself:
    // every strip is read before it is written.
    void MapInStrips(SP<IDataVideo> const& source, SP<IDataVideo> const& target, PixFmt counted,
                     IFactoryDataVideo const& frames);

private:
    void Count(Pieces const& pieces, int pixelSize, std::uint64_t const* weights, bool luma);
    void FindLevels(int h, std::uint64_t lowTarget, std::uint64_t highTarget);
    void ComposeTone();
    void ComposeBrightness();

    SettingsEffectColorBalanceAuto settings;
    std::vector<std::vector<std::uint64_t>> histograms;
    std::vector<std::uint8_t> levels;
    std::vector<ByteTable> tables;
};

} // namespace Kelvor::Proc
