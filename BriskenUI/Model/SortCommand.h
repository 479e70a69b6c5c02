#pragma once

#include <QMetaType>

namespace Kelvor::Brisken {

// A sort type of the tile grid with its direction; any direction other than 0 acts as 1.
struct SortCommand {
    enum Direction : int { Direction0 = 0, Direction1 = 1 };

    enum SortType : int {
        SortNone = 0,
        SortDateTaken = 2,
        SortDateImported = 3,
        SortType4 = 4,
        SortLocation = 5,
        SortDateCreated = 6,
        SortFirstName = 7,
        SortName = 8,
        SortFormat = 9,
        SortPath = 10,
        SortCameraModel = 11,
        SortSimilar = 12,
    };

    int sortType = SortNone;
    Direction direction = Direction0;

    bool IsDirection0() const { return direction == Direction0; }
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::SortCommand)
