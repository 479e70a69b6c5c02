/*
 * Splits one frame into a grid of equally sized, overlapping tiles. The first frame of the list is
 * cloned, padded if the grid does not fit it, and then cloned once more for each tile with the
 * region narrowed to that tile. The caller's list serves as both input and output, so the frame
 * has to be taken from it before it is cleared.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/TileGeometry.h"

#include "Dialmora/SettingsEffectCutter.h"
#include "Zandry/SettingsEffectPad.h"

namespace Kelvor::Proc {
namespace {

// Cuts a frame into equal overlapping tiles, padded on the right and at the bottom to the size the grid
// covers exactly. The tiles, views of the padded frame row by row from the top, replace the caller's list.
class Cutter : public EffectBaseVarInput<IVarInputEffectVideo, SettingsEffectCutter> {
public:
    // The base is initialised first and has moved factory_ away by the time pad is created, hence
    // the use of this->factory.
    Cutter(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseVarInput(std::move(factory_), frameFactory_),
          pad(this->factory->CreateOneInput(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>()))
    {}

protected:
    SP<IDataVideo> ProcessInternalImpl(std::vector<SP<IDataVideo>> const& frames) override
    {
        auto const& s = settings;
        // The layout is checked before any arithmetic, because the loops below rely on each
        // overlap being smaller than its tile. With equal values the step would be 0 and the loops
        // would not end.
        CheckTileLayout(s.tileWidth, s.tileHeight, s.overlapX, s.overlapY);
        if (frames.empty() || !frames.front())
            VELMORA_THROW(EffectException, "The cutter needs a frame");
        SP<IDataVideo> frame = frames.front()->Clone(IDataVideo::CloneShared);
        auto info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(EffectException, "The cutter cannot cut a frame of no pixels");
        unsigned const width = GetMultiSize(info.width, static_cast<unsigned>(s.tileWidth), s.overlapX);
        unsigned const height = GetMultiSize(info.height, static_cast<unsigned>(s.tileHeight), s.overlapY);
        if (width != info.width || height != info.height) {
            // Style 1 pads with a constant colour, and any other value reflects the picture.
            SettingsEffectPad padSettings(s.padStyle == 1 ? SettingsEffectPad::Constant : SettingsEffectPad::Reflect);
            padSettings.borders =
                CropInfo(0, static_cast<int>(width - info.width), 0, static_cast<int>(height - info.height));
            padSettings.color = s.padColor;
            pad->SetSettings(static_cast<Settings const&>(padSettings));
            pad->Process(frame);
            // The loops must run over the padded size, so the frame information is read again.
            info = frame->GetFrameInfo();
        }
        // The list is the caller's: callers chaining cutter, per-tile work and stitcher read the tiles there.
        auto& tiles = const_cast<std::vector<SP<IDataVideo>>&>(frames);
        tiles.clear();
        unsigned const stepX = static_cast<unsigned>(s.tileWidth - s.overlapX);
        unsigned const stepY = static_cast<unsigned>(s.tileHeight - s.overlapY);
        // Subtracting the overlap stops the loop before a tile that would hold nothing but
        // overlap. For a padded width of 704, tiles of 256 and an overlap of 32, the step is 224
        // and x takes 0, 224 and 448 (below 672); the last tile ends exactly at 704.
        for (unsigned y = 0; y < info.height - static_cast<unsigned>(s.overlapY); y += stepY)
            for (unsigned x = 0; x < info.width - static_cast<unsigned>(s.overlapX); x += stepX) {
                SP<IDataVideo> tile = frame->Clone(IDataVideo::CloneShared);
                tile->SetRegion(static_cast<int>(x), static_cast<int>(y), s.tileWidth, s.tileHeight);
                tiles.push_back(tile);
            }
        return SP<IDataVideo>();
    }

private:
    SP<IOneInputEffectVideo> pad;
};

} // namespace

SP<IVarInputEffectVideo> CreateCutter(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IVarInputEffectVideo, Cutter>(factory, frameFactory);
}

} // namespace Kelvor::Proc
