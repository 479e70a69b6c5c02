/*
 * Stores, compares and streams the landmarks of a face, and derives a frame and a flat point list
 * from them. The text form is a fixed sequence without labels: two rectangle corners, then each
 * group as a count followed by its points, with each eye's centre right after that eye's group.
 * Writer and reader must therefore change together, group by group.
 */
#include "Dialmora/Face.h"

#include <algorithm>

namespace Kelvor::Proc {
namespace {

void WritePoint(std::ostream& stream, Face::PointI const& p)
{
    stream << p.x << ' ' << p.y << std::endl;
}

// Two points come out as a line with 2, two lines of coordinates and a blank line. The blank line
// is for human readers; formatted extraction skips it.
void WriteGroup(std::ostream& stream, Face::FaceItemBase const& group)
{
    stream << group.size() << std::endl;
    for (auto const& p : group)
        WritePoint(stream, p);
    stream << std::endl;
}

bool ReadPoint(std::istream& stream, Face::PointI& p)
{
    return static_cast<bool>(stream >> p.x >> p.y);
}

// Stops at the first failed value; a damaged count never reserves memory ahead of the points.
void ReadGroup(std::istream& stream, Face::FaceItemBase& group)
{
    std::size_t count = 0;
    if (!(stream >> count))
        return;
    // Points are gathered here first, so a count of 3 followed by only two readable points leaves
    // the caller's group as it was. A count of 0 replaces it with an empty group.
    Face::FaceItemBase points;
    for (std::size_t i = 0; i < count; ++i) {
        Face::PointI p;
        if (!ReadPoint(stream, p))
            return;
        points.push_back(p);
    }
    group = std::move(points);
}

// Negative coordinates mark a point as not set; the glare removal settings start both eye centres
// at (-1, -1) for this reason.
bool Qualifies(Face::PointI const& p)
{
    return p.x >= 0 && p.y >= 0;
}

} // namespace

Face::Face(Outline const& outline_, Eyebrows const& eyebrows_, Nose const& nose_, Eyes const& eyes_,
           Mouth const& mouth_, Rect const& rect_)
    : outline(outline_), eyebrows(eyebrows_), nose(nose_), eyes(eyes_), mouth(mouth_), rect(rect_)
{}

Face::Rect const& Face::GetFullFramePoints() const
{
    // Two equal corners mean the frame has not been computed yet. With no outline the frame is
    // returned as it stands, and a later call can still fill it.
    if (fullFrame.first != fullFrame.second || outline.empty())
        return fullFrame;
    auto const [minX, maxX] =
        std::minmax_element(outline.begin(), outline.end(), [](auto const& a, auto const& b) { return a.x < b.x; });
    auto const [minY, maxY] =
        std::minmax_element(outline.begin(), outline.end(), [](auto const& a, auto const& b) { return a.y < b.y; });
    // Each side grows by 5 percent of the outline's extent, cut to whole pixels: x from 100 to 310
    // gives 10.5, so dx is 10 and the frame runs from 90 to 320. The top edge comes from the
    // rectangle, so dy widens only the bottom.
    int const dx = static_cast<int>((maxX->x - minX->x) * 0.1 * 0.5);
    int const dy = static_cast<int>((maxY->y - minY->y) * 0.1 * 0.5);
    fullFrame.first = PointI(minX->x - dx, rect.first.y);
    fullFrame.second = PointI(maxX->x + dx, maxY->y + dy);
    return fullFrame;
}

std::vector<Face::PointI> Face::GetAllPoints() const
{
    bool const centres = Qualifies(eyes.first.center) && Qualifies(eyes.second.center);
    std::vector<PointI> all;
    // Only a capacity hint for the usual 68 landmarks plus two centres; groups of other sizes
    // still work.
    all.reserve(centres ? 70 : 68);
    for (auto const* group : {static_cast<FaceItemBase const*>(&outline), &eyebrows.first, &eyebrows.second,
                              &nose.first, &nose.second, static_cast<FaceItemBase const*>(&eyes.first),
                              static_cast<FaceItemBase const*>(&eyes.second), &mouth.first, &mouth.second})
        all.insert(all.end(), group->begin(), group->end());
    if (centres) {
        all.push_back(eyes.first.center);
        all.push_back(eyes.second.center);
    }
    return all;
}

bool Face::operator==(Face const& o) const
{
    // Comparing two eyes compares just their points, through the vector base, so the centres need
    // their own terms. The rectangle and the cached frame take no part.
    return outline == o.outline && eyebrows.first == o.eyebrows.first && eyebrows.second == o.eyebrows.second &&
           nose.first == o.nose.first && nose.second == o.nose.second && eyes.first == o.eyes.first &&
           eyes.first.center == o.eyes.first.center && eyes.second == o.eyes.second &&
           eyes.second.center == o.eyes.second.center && mouth.first == o.mouth.first && mouth.second == o.mouth.second;
}

std::ostream& operator<<(std::ostream& stream, Face const& face)
{
    WritePoint(stream, face.rect.first);
    WritePoint(stream, face.rect.second);
    stream << std::endl;
    WriteGroup(stream, face.outline);
    WriteGroup(stream, face.eyebrows.first);
    WriteGroup(stream, face.eyebrows.second);
    WriteGroup(stream, face.nose.first);
    WriteGroup(stream, face.nose.second);
    WriteGroup(stream, face.eyes.first);
    WritePoint(stream, face.eyes.first.center);
    WriteGroup(stream, face.eyes.second);
    WritePoint(stream, face.eyes.second.center);
    WriteGroup(stream, face.mouth.first);
    WriteGroup(stream, face.mouth.second);
    return stream;
}

std::istream& operator>>(std::istream& stream, Face& face)
{
    // After a failed read the stream stays failed and the calls below change nothing, so groups
    // already read are new and later ones keep their old points. Callers learn of it from the
    // stream's state.
    ReadPoint(stream, face.rect.first) && ReadPoint(stream, face.rect.second);
    ReadGroup(stream, face.outline);
    ReadGroup(stream, face.eyebrows.first);
    ReadGroup(stream, face.eyebrows.second);
    ReadGroup(stream, face.nose.first);
    ReadGroup(stream, face.nose.second);
    ReadGroup(stream, face.eyes.first);
    ReadPoint(stream, face.eyes.first.center);
    ReadGroup(stream, face.eyes.second);
    ReadPoint(stream, face.eyes.second.center);
    ReadGroup(stream, face.mouth.first);
    ReadGroup(stream, face.mouth.second);
    return stream;
}

} // namespace Kelvor::Proc
