#pragma once

// The one table of the DarkBrisken theme's colours and lengths. Header-only, so that the build's
// icon renderer draws the icons in the same colours as the program.

namespace Kelvor::App {

// One named colour or length. The style sheets name it as "@name"; the widgets that paint for
// themselves ask for it with ThemeColor (ThemePalette.h). Colours are "#rrggbb" or "#aarrggbb",
// which both QColor and the style sheet read.
struct ThemeToken {
    char const* name;
    char const* value;
};

inline constexpr ThemeToken THEME_PALETTE[] = {
    // The base colours: dark surfaces, light text, one accent.
    {"window", "#151c27"},
    {"surface", "#1c2533"},
    {"raised", "#263244"},
    {"raisedHover", "#2f3d52"},
    {"border", "#3a4a62"},
    {"text", "#e9eef5"},
    {"textSecondary", "#b6c0ce"},
    {"textDisabled", "#929fb2"},
    {"accent", "#10c288"},
    {"accentHover", "#2fd69c"},
    {"accentText", "#08130e"},
    {"danger", "#ff8a82"},
    {"dangerSurface", "#5c1f24"},
    {"dangerSurfaceHover", "#722a31"},
    {"selection", "#2f496c"},
    // The backdrop under texts and badges drawn over photos.
    {"scrim", "#c8101722"},
    {"scrimStrong", "#e6101722"},
    // The icons in their button states, and the checked favourite.
    {"iconNormal", "#aeb7c4"},
    {"iconHover", "#ffffff"},
    {"iconSelected", "#2fb67c"},
    {"favourite", "#ff6b81"},
    // The spacing scale.
    {"space4", "4px"},
    {"space8", "8px"},
    {"space12", "12px"},
    {"space16", "16px"},
    // The colours of the views that paint for themselves.
    {"tileBackground", "#223652"},
    {"tileShade", "#a40d1520"},
    {"tileBorder", "#10c288"},
    {"tileText", "#ffffff"},
    // The keyboard's ring around the current tile: a light line inside a dark one, so that one of
    // them stands out on every photo, light or dark.
    {"focusRing", "#ffffff"},
    {"focusRingOutline", "#05080d"},
    {"tileGradientTop", "#47000000"},
    {"tileGradientBottom", "#02000000"},
    {"tagText", "#ffffff"},
    {"tagHover", "#2f496c"},
    {"newAlbumText", "#ffffff"},
    {"tourDim", "#cc152439"},
    {"tourHighlight", "#ff009f5f"},
    {"viewerBackground", "#1e1e1e"},
    {"searchCount", "#8fb0dc"},
    {"searchCountHover", "#ffffff"},
    {"searchHeader", "#1e273d"},
};

} // namespace Kelvor::App
