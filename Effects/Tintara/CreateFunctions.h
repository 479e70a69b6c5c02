/*
 * Declares the functions through which effects are created, so that callers need no effect class;
 * the classes behind them can stay in unnamed namespaces of their source files. The functions
 * share one parameter list: the effect factory, from which an effect can create the helper effects
 * it is built on, and the factory for new frames. The return type tells how an effect is fed: one
 * frame, two frames, or a list of frames. Code that calls or registers a function must therefore
 * use the matching interface, and a definition must repeat the signature exactly or linking fails.
 */
#pragma once

#include "Trivane/IEffectFactory.h"

namespace Kelvor::Proc {

// The creation functions of the plug-in's effects, one per effect unit; Registrator registers them.
SP<IOneInputEffectVideo> CreateAutoEnhance(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateAutoGlareRemove(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateAutoTagger(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateBalanceLuma(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateBiColorToning(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateBlackWhite(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory);
// A two-input effect is called with two frames in a fixed order. Where such an effect serves as a
// blender, as in DetailsEnhance, the first is the frame that receives the result and the second is
// the one laid over it.
SP<ITwoInputEffectVideo> CreateBlendPalette(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateBlurBokeh(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateBlurRadial(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateColorBalanceAuto(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory);
// The effect tints a deep copy and puts it in place of the caller's frame, so other holders of the
// original pixels see no change. It handles six packed RGB formats of three or four bytes per
// pixel.
SP<IOneInputEffectVideo> CreateColoredGlass(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateColorReduce(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory);
// The effect does nothing by itself: its settings must hold a callable function before the first
// frame arrives. Calling an empty std::function throws std::bad_function_call.
SP<IOneInputEffectVideo> CreateCustom(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory);
// The result comes back through the list passed in, not through the return value, which is a null
// pointer. Only the first frame of the list is cut, and the list is then emptied and refilled with
// tiles, so a caller who still needs its input frames must hold them elsewhere.
SP<IVarInputEffectVideo> CreateCutter(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory);
// The effect needs a tilt model and can take a second model that decides whether to turn the frame
// at all. If that one says no, the frame passes through unchanged and the outputs in the settings
// remain those of the last tilt run.
SP<IOneInputEffectVideo> CreateDeepAligner(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory);
// The effect builds on a cutter, a stitcher, a pad effect and a predictor, all taken from the
// factory. Its cutter overlaps tiles by both margins plus the overlap from the settings: margins
// of 8 and 8 with an overlap of 16 make 32, which has to stay below the tile width. When the
// progress controller asks for a stop, the tile loop ends and nothing is stitched.
SP<IOneInputEffectVideo> CreateDeepRestorer(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
// The effect creates six helper effects through the factory when it is constructed, so the kinds
// it asks for must be available there by then.
SP<IOneInputEffectVideo> CreateDetailsEnhance(SP<IEffectFactory const> const& factory,
                                              SP<IFactoryDataVideo const> const& frameFactory);
// The effect remembers earlier strokes and a copy of the picture between calls. Use one instance
// for each picture being edited, and pass the strokes in the order they were drawn, because the
// way they combine depends on it.
SP<IOneInputEffectVideo> CreateDirectionalAreaDeformation(SP<IEffectFactory const> const& factory,
                                                          SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateDrawFace(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IVarInputEffectVideo> CreateEdgeRemove(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateEmpty(SP<IEffectFactory const> const& factory,
                                     SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateEyeExtending(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateGradient(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateGradientPosterize(SP<IEffectFactory const> const& factory,
                                                 SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateFaceMask(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateFaceRectDetector(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateFaceThinning(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateHistogram(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateImageQualityAssessment(SP<IEffectFactory const> const& factory,
                                                      SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateImplode(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frameFactory);
SP<ITwoInputEffectVideo> CreateMatting(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateOilPaint(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreatePixelate(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<ITwoInputEffectVideo> CreateReduceLocalLuma(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory);
SP<IVarInputEffectVideo> CreateRemoveBackground(SP<IEffectFactory const> const& factory,
                                                SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateReplaceChroma(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory);
SP<ITwoInputEffectVideo> CreateSegmentation(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateShapeMask(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateSketch(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory);
// The frames are passed as a list, in the form the cutter leaves them. DeepRestorer shows the
// pattern: it replaces each tile in place, keeps the order, and gives the stitcher the joined
// size, the overlaps and the margins in its settings.
SP<IVarInputEffectVideo> CreateStitcher(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateTiltShift(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateTintTemperature(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateVignette(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory);
SP<IOneInputEffectVideo> CreateWhiteBalance(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory);

} // namespace Kelvor::Proc
