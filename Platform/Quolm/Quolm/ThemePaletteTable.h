#pragma once

// The one table of the DarkBrisken theme's colours and lengths. Header-only, so that the build's
// icon renderer draws the icons in the same colours as the program. The table is checked as it is
// compiled: one entry per role in the order of the roles, no two names alike, every value a colour,
// a length or the name of another entry, and no colour written twice (a second use names the first).

#include <cstddef>
#include <iterator>

namespace Kelvor::App {

// What a colour or length of the theme is for. Painting code asks for a role (ThemeColor,
// ThemePalette.h), so that a misspelt colour fails to compile.
enum class ThemeRole {
    // The base colours: dark surfaces, light text, one accent.
    Window,
    Surface,
    Raised,
    RaisedHover,
    Border,
    Text,
    TextSecondary,
    TextDisabled,
    TextBright,
    Accent,
    AccentHover,
    AccentText,
    Danger,
    DangerSurface,
    DangerSurfaceHover,
    Selection,
    SelectionInactive,
    Backdrop,
    Shadow,
    // The backdrop under texts and badges drawn over photos.
    Scrim,
    ScrimStrong,
    // The icons in their button states, the checked favourite and the quality stars.
    IconNormal,
    IconHover,
    IconSelected,
    Favourite,
    QualityStar,
    // The spacing scale.
    Space4,
    Space8,
    Space12,
    Space16,
    // The colours of the views that paint for themselves.
    TileBackground,
    TileShade,
    TileBorder,
    TileText,
    FocusRing,
    FocusRingOutline,
    TileGradientTop,
    TileGradientBottom,
    TagText,
    TagHover,
    NewAlbumText,
    TourDim,
    TourHighlight,
    ViewerBackground,
    ViewerFullScreen,
    CropFrame,
    SearchCount,
    SearchCountHover,
    SearchHeader,
    Count
};

// One role's entry. The style sheets name it as "@name". Its value is a colour ("#rrggbb" or
// "#aarrggbb", which both QColor and the style sheet read), a length ("<n>px"), or "@name" of
// another entry whose value it takes (an alias: a colour that means the same as another).
struct ThemeToken {
    ThemeRole role;
    char const* name;
    char const* value;
};

inline constexpr ThemeToken THEME_PALETTE[] = {
    {ThemeRole::Window, "window", "#151c27"},
    {ThemeRole::Surface, "surface", "#1c2533"},
    {ThemeRole::Raised, "raised", "#263244"},
    {ThemeRole::RaisedHover, "raisedHover", "#2f3d52"},
    {ThemeRole::Border, "border", "#3a4a62"},
    {ThemeRole::Text, "text", "#e9eef5"},
    {ThemeRole::TextSecondary, "textSecondary", "#b6c0ce"},
    {ThemeRole::TextDisabled, "textDisabled", "#929fb2"},
    // The brightest text: under the mouse, and over photos and tiles.
    {ThemeRole::TextBright, "textBright", "#ffffff"},
    {ThemeRole::Accent, "accent", "#10c288"},
    {ThemeRole::AccentHover, "accentHover", "#2fd69c"},
    {ThemeRole::AccentText, "accentText", "#08130e"},
    {ThemeRole::Danger, "danger", "#ff8a82"},
    {ThemeRole::DangerSurface, "dangerSurface", "#5c1f24"},
    {ThemeRole::DangerSurfaceHover, "dangerSurfaceHover", "#722a31"},
    {ThemeRole::Selection, "selection", "#2f496c"},
    // The chosen rows of a window that is not the active one: as readable as in the active window.
    {ThemeRole::SelectionInactive, "selectionInactive", "@selection"},
    // Plain black: the ground of a photo shown on the whole screen, and the shade of bevels.
    {ThemeRole::Backdrop, "backdrop", "#000000"},
    {ThemeRole::Shadow, "shadow", "@backdrop"},
    {ThemeRole::Scrim, "scrim", "#c8101722"},
    {ThemeRole::ScrimStrong, "scrimStrong", "#e6101722"},
    {ThemeRole::IconNormal, "iconNormal", "#aeb7c4"},
    {ThemeRole::IconHover, "iconHover", "@textBright"},
    {ThemeRole::IconSelected, "iconSelected", "#2fb67c"},
    {ThemeRole::Favourite, "favourite", "#ff6b81"},
    {ThemeRole::QualityStar, "qualityStar", "#ffd666"},
    {ThemeRole::Space4, "space4", "4px"},
    {ThemeRole::Space8, "space8", "8px"},
    {ThemeRole::Space12, "space12", "12px"},
    {ThemeRole::Space16, "space16", "16px"},
    {ThemeRole::TileBackground, "tileBackground", "#223652"},
    {ThemeRole::TileShade, "tileShade", "#a40d1520"},
    {ThemeRole::TileBorder, "tileBorder", "@accent"},
    {ThemeRole::TileText, "tileText", "@textBright"},
    // The keyboard's ring around the current tile: a light line inside a dark one, so that one of
    // them stands out on every photo, light or dark.
    {ThemeRole::FocusRing, "focusRing", "@textBright"},
    {ThemeRole::FocusRingOutline, "focusRingOutline", "#05080d"},
    {ThemeRole::TileGradientTop, "tileGradientTop", "#47000000"},
    {ThemeRole::TileGradientBottom, "tileGradientBottom", "#02000000"},
    {ThemeRole::TagText, "tagText", "@textBright"},
    {ThemeRole::TagHover, "tagHover", "@selection"},
    {ThemeRole::NewAlbumText, "newAlbumText", "@textBright"},
    {ThemeRole::TourDim, "tourDim", "#cc152439"},
    {ThemeRole::TourHighlight, "tourHighlight", "#ff009f5f"},
    {ThemeRole::ViewerBackground, "viewerBackground", "#1e1e1e"},
    {ThemeRole::ViewerFullScreen, "viewerFullScreen", "@backdrop"},
    // The dashed frame of the crop tool over the photo.
    {ThemeRole::CropFrame, "cropFrame", "@textBright"},
    {ThemeRole::SearchCount, "searchCount", "#8fb0dc"},
    {ThemeRole::SearchCountHover, "searchCountHover", "@textBright"},
    {ThemeRole::SearchHeader, "searchHeader", "#1e273d"},
};

namespace ThemeTable {

constexpr bool Same(char const* left, char const* right)
{
    while (*left != '\0' && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

constexpr std::size_t Length(char const* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

constexpr bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

constexpr bool IsColour(char const* value)
{
    std::size_t const length = Length(value);
    if (value[0] != '#' || (length != 7 && length != 9))
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsHexDigit(value[i]))
            return false;
    }
    return true;
}

constexpr bool IsLength(char const* value)
{
    std::size_t const length = Length(value);
    if (length < 3 || value[length - 2] != 'p' || value[length - 1] != 'x')
        return false;
    for (std::size_t i = 0; i + 2 < length; ++i) {
        if (value[i] < '0' || value[i] > '9')
            return false;
    }
    return true;
}

constexpr bool IsAlias(char const* value)
{
    return value[0] == '@';
}

} // namespace ThemeTable

// The index of the entry of that name, or the table's size. The checks below compare indexes, not
// pointers: GCC's undefined-behaviour checks make a pointer's test against null no constant expression.
constexpr std::size_t FindThemeTokenIndex(char const* name)
{
    for (std::size_t i = 0; i < std::size(THEME_PALETTE); ++i) {
        if (ThemeTable::Same(THEME_PALETTE[i].name, name))
            return i;
    }
    return std::size(THEME_PALETTE);
}

// The entry of that name, or null.
constexpr ThemeToken const* FindThemeToken(char const* name)
{
    std::size_t const index = FindThemeTokenIndex(name);
    return index < std::size(THEME_PALETTE) ? &THEME_PALETTE[index] : nullptr;
}

// The colour or length of an entry, the alias's target's for an alias.
constexpr char const* ThemeValue(ThemeToken const& token)
{
    if (!ThemeTable::IsAlias(token.value))
        return token.value;
    std::size_t const target = FindThemeTokenIndex(token.value + 1);
    return target < std::size(THEME_PALETTE) ? THEME_PALETTE[target].value : "";
}

constexpr char const* ThemeValue(ThemeRole role)
{
    auto const index = static_cast<std::size_t>(role);
    return index < std::size(THEME_PALETTE) ? ThemeValue(THEME_PALETTE[index]) : "";
}

namespace ThemeTable {

constexpr bool EntriesFollowTheRoles()
{
    for (std::size_t i = 0; i < std::size(THEME_PALETTE); ++i) {
        if (static_cast<std::size_t>(THEME_PALETTE[i].role) != i)
            return false;
    }
    return true;
}

constexpr bool NamesDiffer()
{
    for (std::size_t i = 0; i < std::size(THEME_PALETTE); ++i) {
        if (FindThemeTokenIndex(THEME_PALETTE[i].name) != i)
            return false;
    }
    return true;
}

// An alias names an entry that holds a value of its own, so that no chain or loop can form.
constexpr bool ValuesAreWellFormed()
{
    for (ThemeToken const& token : THEME_PALETTE) {
        if (IsAlias(token.value)) {
            std::size_t const target = FindThemeTokenIndex(token.value + 1);
            if (target >= std::size(THEME_PALETTE) || IsAlias(THEME_PALETTE[target].value))
                return false;
        } else if (!IsColour(token.value) && !IsLength(token.value)) {
            return false;
        }
    }
    return true;
}

constexpr bool NoValueIsWrittenTwice()
{
    for (std::size_t i = 0; i < std::size(THEME_PALETTE); ++i) {
        for (std::size_t j = i + 1; j < std::size(THEME_PALETTE); ++j) {
            char const* const first = THEME_PALETTE[i].value;
            if (!IsAlias(first) && Same(first, THEME_PALETTE[j].value))
                return false;
        }
    }
    return true;
}

static_assert(std::size(THEME_PALETTE) == static_cast<std::size_t>(ThemeRole::Count), "every theme role has one entry");
static_assert(EntriesFollowTheRoles(), "the entries stand in the order of the roles");
static_assert(NamesDiffer(), "no two entries share a name");
static_assert(ValuesAreWellFormed(), "a value is #rrggbb, #aarrggbb, <n>px or @name of an entry with a value");
static_assert(NoValueIsWrittenTwice(), "a value written twice is written once and named by an alias");

} // namespace ThemeTable

} // namespace Kelvor::App
