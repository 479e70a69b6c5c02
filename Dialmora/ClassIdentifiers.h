/*
 * Supplies the compile-time text that names each kind of effect settings, plus a table for walking
 * through all of them. The settings classes' source files copy one array each into a std::string
 * CLASS_ID. Those strings are built at program start, and because the arrays are constexpr they
 * already hold their text by then, whatever order the source files are initialised in. Being
 * inline, each array is one object across the whole program, so the pointers in ALL refer to the
 * same arrays that the classes read. Every string is the constant's own name with EFFECT_ in
 * front.
 */
#pragma once

namespace Kelvor::Proc::ClassIdentifiers {

// The class identifier of every effect settings class; each class's CLASS_ID is made from one of these.
inline constexpr char ACID[] = "EFFECT_ACID"; // SettingsEffectAcid
// As an array of char this converts to a pointer, so == between two identifiers compares
// addresses; compare the text through std::string, as CLASS_ID allows.
inline constexpr char AUTO_ENHANCE[] = "EFFECT_AUTO_ENHANCE"; // SettingsEffectAutoEnhance
inline constexpr char AUTO_GLARE_REMOVE[] = "EFFECT_AUTO_GLARE_REMOVE"; // SettingsEffectAutoGlareRemove
// The tagger settings derive from the neural prediction settings, so they need an identifier of
// their own: their GetClassId returns this text and not the one inherited from the base.
inline constexpr char AUTOTAGGER[] = "EFFECT_AUTOTAGGER"; // SettingsEffectAutoTagger
inline constexpr char BALANCE_LUMA[] = "EFFECT_BALANCE_LUMA"; // SettingsEffectBalanceLuma
inline constexpr char BI_COLOR_TONING[] = "EFFECT_BI_COLOR_TONING"; // SettingsEffectBiColorToning
inline constexpr char BLACK_WHITE[] = "EFFECT_BLACK_WHITE"; // SettingsEffectBlackWhite
inline constexpr char BLEND_PALETTE[] = "EFFECT_BLEND_PALETTE"; // SettingsEffectBlendPalette
inline constexpr char BLUR_ADAPTIVE[] = "EFFECT_BLUR_ADAPTIVE"; // SettingsEffectBlurAdaptive
inline constexpr char BLUR_BOKEH[] = "EFFECT_BLUR_BOKEH"; // SettingsEffectBlurBokeh
inline constexpr char BLUR_MOTION[] = "EFFECT_BLUR_MOTION"; // SettingsEffectBlurMotion
inline constexpr char BLUR_RADIAL[] = "EFFECT_BLUR_RADIAL"; // SettingsEffectBlurRadial
// CLAHE stands before CHARCOAL here and in ALL, so the table is not in alphabetical order. A
// lookup has to scan it from the start; a binary search could miss entries that are present.
inline constexpr char CLAHE[] = "EFFECT_CLAHE"; // SettingsEffectCLAHE
inline constexpr char CHARCOAL[] = "EFFECT_CHARCOAL"; // SettingsEffectCharcoal
inline constexpr char COLOR_BALANCE_AUTO[] = "EFFECT_COLOR_BALANCE_AUTO"; // SettingsEffectColorBalanceAuto
inline constexpr char COLOR_REDUCE[] = "EFFECT_COLOR_REDUCE"; // SettingsEffectColorReduce
inline constexpr char COLORED_GLASS[] = "EFFECT_COLORED_GLASS"; // SettingsEffectColoredGlass
inline constexpr char COMPOSE[] = "EFFECT_COMPOSE"; // SettingsEffectCompose
inline constexpr char CUSTOM[] = "EFFECT_CUSTOM"; // SettingsEffectCustom
inline constexpr char CUTTER[] = "EFFECT_CUTTER"; // SettingsEffectCutter
inline constexpr char DEEP_ALIGNER[] = "EFFECT_DEEP_ALIGNER"; // SettingsEffectDeepAligner
inline constexpr char DEEP_COLORIZER[] = "EFFECT_DEEP_COLORIZER"; // SettingsEffectDeepColorizer
// SettingsEffectDeepNeuralPredict is also the base class of the tagger settings, so a dynamic_cast
// to it succeeds for both, while the identifier tells them apart.
inline constexpr char DEEP_NEURAL_PREDICT[] = "EFFECT_DEEP_NEURAL_PREDICT"; // SettingsEffectDeepNeuralPredict
inline constexpr char DEEP_RESTORER[] = "EFFECT_DEEP_RESTORER"; // SettingsEffectDeepRestorer
// The class name carries an extra Enhance that the constant lacks, so search for this pair by the
// constant and not by a name built from the class.
inline constexpr char DETAILS[] = "EFFECT_DETAILS"; // SettingsEffectDetailsEnhance
// EFFECT_DETAILS is a prefix of this text, so a match must cover the whole string; a prefix test
// for the shorter identifier would accept this one too.
inline constexpr char DETAILS_EX[] = "EFFECT_DETAILS_EX"; // SettingsEffectDetailsEnhanceEx
inline constexpr char DIRECTIONAL_AREA_DEFORMATION[] =
    "EFFECT_DIRECTIONAL_AREA_DEFORMATION"; // SettingsEffectDirectionalAreaDeformation
inline constexpr char DRAW_CONTOURS[] = "EFFECT_DRAW_CONTOURS"; // SettingsEffectDrawContours
inline constexpr char DRAW_FACE[] = "EFFECT_DRAW_FACE"; // SettingsEffectDrawFace
inline constexpr char DRAW_SHAPE[] = "EFFECT_DRAW_SHAPE"; // SettingsEffectDrawShape
inline constexpr char DREAMSCOPE[] = "EFFECT_DREAMSCOPE"; // SettingsEffectDreamscope
inline constexpr char EDGE_REMOVE[] = "EFFECT_EDGE_REMOVE"; // SettingsEffectEdgeRemove
// This is ordinary text of twelve characters, not an empty string, so a test for an empty
// identifier does not find it.
inline constexpr char EMPTY[] = "EFFECT_EMPTY"; // SettingsEffectEmpty
inline constexpr char EYE_EXTENDING[] = "EFFECT_EYE_EXTENDING"; // SettingsEffectEyeExtending
// Separate from FACE_RECT_DETECTOR below: the two texts belong to two settings classes and cannot
// stand in for each other.
inline constexpr char FACE_DETECTION[] = "EFFECT_FACE_DETECTION"; // SettingsEffectFaceDetection
inline constexpr char FACE_MASK[] = "EFFECT_FACE_MASK"; // SettingsEffectFaceMask
inline constexpr char FACE_RECOGNITION_TRAINER[] =
    "EFFECT_FACE_RECOGNITION_TRAINER"; // SettingsEffectFaceRecognitionTrainer
inline constexpr char FACE_RECT_DETECTOR[] = "EFFECT_FACE_RECT_DETECTOR"; // SettingsEffectFaceRectDetector
inline constexpr char FACE_THINNING[] = "EFFECT_FACE_THINNING"; // SettingsEffectFaceThinning
inline constexpr char FIND_CONTOURS[] = "EFFECT_FIND_CONTOURS"; // SettingsEffectFindContours
inline constexpr char FLOOD_FILL[] = "EFFECT_FLOOD_FILL"; // SettingsEffectFloodFill
inline constexpr char GRADIENT[] = "EFFECT_GRADIENT"; // SettingsEffectGradient
// Shares its beginning with GRADIENT, so here too only a comparison of the full text separates the
// two.
inline constexpr char GRADIENT_POSTERIZE[] = "EFFECT_GRADIENT_POSTERIZE"; // SettingsEffectGradientPosterize
inline constexpr char GRAYSCALE[] = "EFFECT_GRAYSCALE"; // SettingsEffectGrayscale
inline constexpr char GUIDED_FILTER[] = "EFFECT_GUIDED_FILTER"; // SettingsEffectGuidedFilter
inline constexpr char HISTOGRAM[] = "EFFECT_HISTOGRAM"; // SettingsEffectHistogram
// Only the constant and its text are shortened; the class name is written out in full.
inline constexpr char IQA[] = "EFFECT_IQA"; // SettingsEffectImageQualityAssessment
inline constexpr char IMPLODE[] = "EFFECT_IMPLODE"; // SettingsEffectImplode
inline constexpr char INPAINT[] = "EFFECT_INPAINT"; // SettingsEffectInpaint
inline constexpr char INVERSE_DIFFUSION[] = "EFFECT_INVERSE_DIFFUSION"; // SettingsEffectInverseDiffusion
inline constexpr char MATTING[] = "EFFECT_MATTING"; // SettingsEffectMatting
inline constexpr char MORPHOLOGY[] = "EFFECT_MORPHOLOGY"; // SettingsEffectMorphology
inline constexpr char PIXELATE[] = "EFFECT_PIXELATE"; // SettingsEffectPixelate
inline constexpr char RAW_DECODER[] = "EFFECT_RAW_DECODER"; // SettingsEffectRawDecoder
inline constexpr char REDUCE_LOCAL_LUMA[] = "EFFECT_REDUCE_LOCAL_LUMA"; // SettingsEffectReduceLocalLuma
inline constexpr char REMAPPING[] = "EFFECT_REMAPPING"; // SettingsEffectRemapping
inline constexpr char REMOVE_BACKGROUND[] = "EFFECT_REMOVE_BACKGROUND"; // SettingsEffectRemoveBackground
inline constexpr char REPLACE_CHROMA[] = "EFFECT_REPLACE_CHROMA"; // SettingsEffectReplaceChroma
inline constexpr char SEGMENTATION[] = "EFFECT_SEGMENTATION"; // SettingsEffectSegmentation
inline constexpr char SEPIA[] = "EFFECT_SEPIA"; // SettingsEffectSepia
inline constexpr char SHADE[] = "EFFECT_SHADE"; // SettingsEffectShade
inline constexpr char SHAPE_MASK[] = "EFFECT_SHAPE_MASK"; // SettingsEffectShapeMask
inline constexpr char SKETCH[] = "EFFECT_SKETCH"; // SettingsEffectSketch
inline constexpr char SPLIT_TONING[] = "EFFECT_SPLIT_TONING"; // SettingsEffectSplitToning
inline constexpr char STITCHER[] = "EFFECT_STITCHER"; // SettingsEffectStitcher
inline constexpr char TEXTURE[] = "EFFECT_TEXTURE"; // SettingsEffectTexture
inline constexpr char TILT_SHIFT[] = "EFFECT_TILT_SHIFT"; // SettingsEffectTiltShift
inline constexpr char TINT_TEMPERATURE[] = "EFFECT_TINT_TEMPERATURE"; // SettingsEffectTintTemperature
inline constexpr char VIBRANCE[] = "EFFECT_VIBRANCE"; // SettingsEffectVibrance
inline constexpr char VIDEO_GENERATOR[] = "EFFECT_VIDEO_GENERATOR"; // SettingsEffectVideoGenerator
inline constexpr char VIDEO_IO[] = "EFFECT_VIDEO_IO"; // SettingsEffectVideoIO
inline constexpr char VIGNETTE[] = "EFFECT_VIGNETTE"; // SettingsEffectVignette
// The PHOTO ending is part of the identifier but not of the class name. A new constant must also
// be entered in ALL by hand: the array takes its size from its entries, so a forgotten one
// compiles without complaint and is simply skipped by code that loops over the table.
inline constexpr char WHITE_BALANCE_PHOTO[] = "EFFECT_WHITE_BALANCE_PHOTO"; // SettingsEffectWhiteBalance

// Every identifier above, in the order of the list.
inline constexpr char const* ALL[] = {
    ACID,
    AUTO_ENHANCE,
    AUTO_GLARE_REMOVE,
    AUTOTAGGER,
    BALANCE_LUMA,
    BI_COLOR_TONING,
    BLACK_WHITE,
    BLEND_PALETTE,
    BLUR_ADAPTIVE,
    BLUR_BOKEH,
    BLUR_MOTION,
    BLUR_RADIAL,
    CLAHE,
    CHARCOAL,
    COLOR_BALANCE_AUTO,
    COLOR_REDUCE,
    COLORED_GLASS,
    COMPOSE,
    CUSTOM,
    CUTTER,
    DEEP_ALIGNER,
    DEEP_COLORIZER,
    DEEP_NEURAL_PREDICT,
    DEEP_RESTORER,
    DETAILS,
    DETAILS_EX,
    DIRECTIONAL_AREA_DEFORMATION,
    DRAW_CONTOURS,
    DRAW_FACE,
    DRAW_SHAPE,
    DREAMSCOPE,
    EDGE_REMOVE,
    EMPTY,
    EYE_EXTENDING,
    FACE_DETECTION,
    FACE_MASK,
    FACE_RECOGNITION_TRAINER,
    FACE_RECT_DETECTOR,
    FACE_THINNING,
    FIND_CONTOURS,
    FLOOD_FILL,
    GRADIENT,
    GRADIENT_POSTERIZE,
    GRAYSCALE,
    GUIDED_FILTER,
    HISTOGRAM,
    IQA,
    IMPLODE,
    INPAINT,
    INVERSE_DIFFUSION,
    MATTING,
    MORPHOLOGY,
    PIXELATE,
    RAW_DECODER,
    REDUCE_LOCAL_LUMA,
    REMAPPING,
    REMOVE_BACKGROUND,
    REPLACE_CHROMA,
    SEGMENTATION,
    SEPIA,
    SHADE,
    SHAPE_MASK,
    SKETCH,
    SPLIT_TONING,
    STITCHER,
    TEXTURE,
    TILT_SHIFT,
    TINT_TEMPERATURE,
    VIBRANCE,
    VIDEO_GENERATOR,
    VIDEO_IO,
    VIGNETTE,
    WHITE_BALANCE_PHOTO,
};

} // namespace Kelvor::Proc::ClassIdentifiers
