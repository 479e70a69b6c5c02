/*
 * Holds a face as groups of integer points, with a frame derived on demand. The groups are public
 * and filled directly or by the stream reader; every group shares one vector-based type, so the
 * same code can walk, write and read them all.
 */
#pragma once

#include "Dialmora/Geometry.h"

#include <istream>
#include <ostream>
#include <utility>
#include <vector>

namespace Kelvor::Proc {

// The landmarks of one detected face.
class Face {
public:
    using PointI = Geometry::Point<int>;
    using Rect = std::pair<PointI, PointI>;

    struct FaceItemBase : std::vector<PointI> {
        using std::vector<PointI>::vector;
    };
    struct Outline : FaceItemBase {
        using FaceItemBase::FaceItemBase;
    };
    struct Eyebrows {
        FaceItemBase first;
        FaceItemBase second;
    };
    struct Nose {
        FaceItemBase first;
        FaceItemBase second;
    };
    // The centre sits beside the points, not among them, so size() and iteration leave it out.
    struct Eye : FaceItemBase {
        using FaceItemBase::FaceItemBase;
        PointI center;
    };
    struct Eyes {
        Eye first;
        Eye second;
    };
    struct Mouth {
        FaceItemBase first;
        FaceItemBase second;
    };

    Face() = default;
    Face(Outline const& outline, Eyebrows const& eyebrows, Nose const& nose, Eyes const& eyes, Mouth const& mouth,
         Rect const& rect);

    // The bounds of the face for processing, computed once from the outline and the rectangle's top.
    Rect const& GetFullFramePoints() const;
    std::vector<PointI> GetAllPoints() const;
    bool operator==(Face const& other) const;
    bool operator!=(Face const& other) const { return !(*this == other); }

    Outline outline;
    Eyebrows eyebrows;
    Nose nose;
    Eyes eyes;
    Mouth mouth;
    Rect rect;

private:
    // Mutable so that the const getter can store its result. It is kept after the first
    // computation, so outline and rect must be final before that call.
    mutable Rect fullFrame;
};

std::ostream& operator<<(std::ostream& stream, Face const& face);
std::istream& operator>>(std::istream& stream, Face& face);

} // namespace Kelvor::Proc
