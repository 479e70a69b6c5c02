#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// Which parts a tile shows in one of its states; one bit per part.
namespace TileControlFlags {
enum Flag : std::uint32_t {
    SelectedMark = 1,
    DeleteButton = 2,
    FavoriteButton = 4,
    FavoriteButtonIfSet = 8,
    CountBadge = 16,
    DaysLeft = 32,
    DoubleClickOpens = 64,
    PhotoName = 128,
    QualityStar = 256,
};
} // namespace TileControlFlags

struct TileSettings {
    std::uint32_t normal = 0;
    std::uint32_t hovered = 0;
    std::uint32_t selected = 0;

    // Hovered and selected at once shows what either state shows.
    std::uint32_t HoveredAndSelected() const { return hovered | selected; }
    bool operator==(TileSettings const& other) const
    {
        return normal == other.normal && hovered == other.hovered && selected == other.selected;
    }
};

inline constexpr TileSettings DEFAULT_PHOTO_SETTINGS{72, 198, 197};
inline constexpr TileSettings DEFAULT_ALBUM_SETTINGS{88, 86, 85};
inline constexpr TileSettings DEFAULT_PLACE_SETTINGS{80, 80, 81};
inline constexpr TileSettings DEFAULT_PERSON_SETTINGS{80, 80, 81};

} // namespace Kelvor::Brisken
