/*
 * Warps the pixels in a band around a given outline and writes the result into the frame. Each
 * half of the outline is split into runs of points lying inside the frame; each run gets an outer
 * and an inner companion line, and neighbouring points on both lines form four-cornered cells.
 * Three passes depend on each other: the cells are laid out, each cell's view of the frame goes
 * through the remapping effect with Map as its mapping, and the results are copied back. The cell
 * list carries the state between the passes and is rebuilt for each frame.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectFaceThinning.h"
#include "Dialmora/SettingsEffectRemapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Kelvor::Proc {
namespace {

using Point = Geometry::Point<int>;
using Points = std::vector<Point>;

// The moved point is searched again after each edge it crossed; four edges need at most four more tries.
constexpr int MOVE_TRIES = 8;

// Twice the signed area spanned by two vectors, zero when they are parallel. The sign depends on
// argument order, so the callers take the absolute value.
int Cross(Point const& a, Point const& b)
{
    return a.x * b.y - a.y * b.x;
}

Point Minus(Point const& a, Point const& b)
{
    return {a.x - b.x, a.y - b.y};
}

double TriangleArea(Point const& a, Point const& b, Point const& origin)
{
    return 0.5 * std::abs(Cross(Minus(a, origin), Minus(b, origin)));
}

// The outer (positive factor) or inner (negative factor) companion of a run of outline points: each point
// moved away from or towards the centre, most in the middle of the run, never beyond the frame's edges.
Points CalculateAdditionalContour(Points const& run, Point const& c, double factor, int W, int H)
{
    int const m = static_cast<int>(run.size());
    int const N = m / 2 + 1;
    Points moved;
    for (int i = 0; i < m; ++i) {
        Point const& p = run[i];
        // With five points N is 3 and t runs 1/3, 2/3, 1, 2/3, 1/3; w then halves the values equal
        // to 1/N, so both ends get 1/6. With four points N is also 3, but the last point has t =
        // 2/3 and is not halved.
        double const t = 1 - std::abs(double(N - (i + 1)) / N);
        double const w = std::abs(t - 1.0 / N) < 1e-5 ? t / 2 : t;
        double f = factor;
        Point q = p;
        for (int tries = 0; tries < MOVE_TRIES; ++tries) {
            // At full weight, factor 0.15 puts a point 15% farther from the centre and -0.2 puts
            // it 20% nearer. Truncating the offset rather than the coordinate rounds towards the
            // centre on both sides.
            double const s = f * w + 1;
            q = {c.x + static_cast<int>(std::trunc((p.x - c.x) * s)),
                 c.y + static_cast<int>(std::trunc((p.y - c.y) * s))};
            // The factor that puts the point on an edge; none when the point does not move along that axis.
            auto const towards = [&](int edge, int centre, int from) {
                return from == centre || t == 0 ? f : ((double(edge) - centre) / (from - centre) - 1) / t;
            };
            // One edge is handled per try, x before y. With the centre at 100, a point at 10, full
            // weight and factor 0.15, the offset -103 gives -3; the new factor 100/90 - 1, about
            // 0.111, brings the point back to the left edge. It scales both axes, so the point
            // stays on its ray from the centre.
            double next = f;
            if (q.x < 0)
                next = towards(0, c.x, p.x);
            else if (q.x > W)
                next = towards(W, c.x, p.x);
            else if (q.y > H)
                next = towards(H, c.y, p.y);
            else if (q.y < 0)
                next = towards(0, c.y, p.y);
            else
                break;
            // An unchanged factor would give the same point on every later try; the clamp below
            // settles what is left.
            if (next == f)
                break;
            f = next;
        }
        // W and H themselves are allowed, one past the last pixel, because a cell's box treats its
        // maximum as exclusive.
        moved.push_back({std::clamp(q.x, 0, W), std::clamp(q.y, 0, H)});
    }
    return moved;
}

// Narrows a face: the band along its outline is cut into cells, and each cell is warped so that what lay
// just outside the outline moves over the face's edge.
class FaceThinning : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectFaceThinning> {
public:
    // Corners 0 and 1 lie on the inner line, 2 and 3 on the outer one, so the perimeter runs 0, 1,
    // 3, 2. They are frame coordinates until CreateCellLUT makes them relative to boxMin. A null
    // frame marks a cell with nothing to copy back.
    struct Cell {
        Points quad;
        Point boxMin;
        Point boxMax;
        std::vector<int> coefficients;
        double area = 0;
        SP<IDataVideo> frame;

        // Splits the cell along the diagonal from corner 1 to corner 2. Must run again whenever
        // one corner moves alone, since Inside compares against this area; shifting all corners
        // together does not change it.
        void ComputeArea() { area = TriangleArea(quad[0], quad[1], quad[2]) + TriangleArea(quad[3], quad[1], quad[2]); }
        // Adds up the triangles between P and the four sides. For a 10 by 10 square, (5, 5) gives
        // 4 * 25 = 100, the cell's area, while (12, 5) gives 25 + 60 + 25 + 10 = 120 and is
        // outside.
        bool Inside(Point const& P) const
        {
            double const s = 0.5 * std::abs(Cross(Minus(quad[0], P), Minus(quad[1], P))) +
                             0.5 * std::abs(Cross(Minus(quad[0], P), Minus(quad[2], P))) +
                             0.5 * std::abs(Cross(Minus(quad[2], P), Minus(quad[3], P))) +
                             0.5 * std::abs(Cross(Minus(quad[3], P), Minus(quad[1], P)));
            return std::abs(area - s) < 1e-5;
        }
    };

    // The factory_ parameter has been moved into the base by the time the members are built, so
    // they use the base's factory.
    FaceThinning(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          remapping(factory->CreateOneInput(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>())),
          converter(Details::CreateConverter(factory))
    {}

    void SetSettings(SettingsEffectFaceThinning const& s) override
    {
        if (settings == s)
            return;
        Reset();
        settings.outline = s.outline;
        settings.strength = s.strength;
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const& d = DescribeFormat(frame->GetPixelFormat());
        if (d.isPlanarYuv || d.hasPalette || d.planeCount != 1 || d.bytesPerPixel[0] < 3 || d.bytesPerPixel[0] > 4)
            VELMORA_THROW(EffectException, "Face thinning takes frames of three or four bytes a pixel");
        // The converter brings a warped cell back to the frame's format, so its target has to
        // follow each change of that format.
        if (frame->GetPixelFormat() != lastPixelFormat) {
            lastPixelFormat = frame->GetPixelFormat();
            converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({lastPixelFormat})));
        }
        cells.clear();
        Points const outline = settings.outline;
        if (outline.empty())
            return;
        auto const info = frame->GetFrameInfo();
        int const W = static_cast<int>(info.width);
        int const H = static_cast<int>(info.height);
        CalculateCellsData(outline, W, H);
        // All cells are warped before the first is copied back: their views share the frame's
        // pixels and their boxes can overlap, so a cell warped later would otherwise read pixels
        // already replaced.
        for (auto& cell : cells)
            CreateCellLUT(frame, cell);
        for (auto& cell : cells)
            CopyBack(frame, cell, d.bytesPerPixel[0]);
    }

private:
    // Needs at least one outline point, which the caller ensures; n - 1 would wrap around on an
    // empty outline.
    void CalculateCellsData(Points const& outline, int W, int H)
    {
        int minX = outline[0].x, maxX = outline[0].x, minY = outline[0].y;
        for (auto const& p : outline) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
        }
        // The centre lies midway across the outline but at its topmost point, so companions move
        // sideways and also up or down relative to the top, not to the middle.
        Point const c(minX + (maxX - minX) / 2, minY);
        std::size_t const n = outline.size();
        std::vector<Points> runs;
        auto const scan = [&](std::size_t from, std::size_t to) {
            Points run;
            for (std::size_t i = from; i <= to; ++i) {
                auto const& p = outline[i];
                if (p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H) {
                    run.push_back(p);
                    continue;
                }
                // A point outside the frame ends the run and belongs to none. This can store an
                // empty run, which the size check below drops.
                runs.push_back(run);
                run.clear();
            }
            if (!run.empty())
                runs.push_back(run);
        };
        // Both halves include point n / 2, so their bands meet there. Nine points give 0 to 4 and
        // 4 to 8, each with its own strongest movement in the middle.
        scan(0, n / 2);
        scan(n / 2, n - 1);
        for (auto const& run : runs)
            if (run.size() >= 3)
                AddCells(run, c, W, H);
    }

    void AddCells(Points const& run, Point const& c, int W, int H)
    {
        Points const A = CalculateAdditionalContour(run, c, 0.15, W, H);
        Points const B = CalculateAdditionalContour(run, c, -0.2, W, H);
        std::size_t const first = cells.size();
        for (std::size_t j = 0; j + 1 < run.size(); ++j) {
            Cell cell;
            cell.quad = {B[j], B[j + 1], A[j], A[j + 1]};
            cell.boxMin = cell.boxMax = cell.quad[0];
            for (auto const& q : cell.quad) {
                cell.boxMin = {std::min(cell.boxMin.x, q.x), std::min(cell.boxMin.y, q.y)};
                cell.boxMax = {std::max(cell.boxMax.x, q.x), std::max(cell.boxMax.y, q.y)};
            }
            cell.ComputeArea();
            cells.push_back(std::move(cell));
        }
        // The band's two outer end corners are pulled back onto the outline, which tapers it. The
        // boxes still hold, as an outline point lies between its inner and outer companions.
        cells[first].quad[2] = run.front();
        cells[first].ComputeArea();
        cells.back().quad[3] = run.back();
        cells.back().ComputeArea();
    }

    void CreateCellLUT(SP<IDataVideo> const& frame, Cell& cell)
    {
        for (auto& q : cell.quad)
            q = Minus(q, cell.boxMin);
        int const width = cell.boxMax.x - cell.boxMin.x;
        int const height = cell.boxMax.y - cell.boxMin.y;
        if (width <= 0 || height <= 0)
            return;
        cell.frame = frame->Clone(IDataVideo::CloneShared);
        cell.frame->SetRegion(cell.boxMin.x, cell.boxMin.y, width, height);
        auto& q = cell.quad;
        // This sum becomes coefficient 6, a factor of A in Solve, which divides by 2 * A. Corner x
        // values 0, 10, 0, 10 give 0; moving corner 0 by one pixel makes it 1.
        if (q[0].x - q[1].x - q[2].x + q[3].x == 0) {
            q[0].x += 1;
            cell.ComputeArea();
        }
        int const x0 = q[0].x, y0 = q[0].y, x1 = q[1].x, y1 = q[1].y;
        int const x2 = q[2].x, y2 = q[2].y, x3 = q[3].x, y3 = q[3].y;
        // With corner 0 as origin, a point is s * (k3, k5) + t * (k2, k4) + s * t * (k6, k7); s
        // runs along the outline and t from the inner line to the outer one. k0 and k1 are the
        // cross products that Solve needs to separate s from t.
        cell.coefficients = {(x1 - x0) * (y3 - y2) - (y1 - y0) * (x3 - x2),
                             (y2 - y0) * (x3 - x1) - (x2 - x0) * (y3 - y1),
                             x2 - x0,
                             x1 - x0,
                             y2 - y0,
                             y1 - y0,
                             x0 - x1 - x2 + x3,
                             y0 - y1 - y2 + y3};
        // The mapping keeps a pointer into cells, so the vector must not grow or shrink while the
        // remapping runs.
        Cell const* target = &cell;
        remappingSettings.mapping = [this, target](int x, int y) { return Map(*target, x, y); };
        remapping->SetSettings(static_cast<Settings const&>(remappingSettings));
        remapping->Process(cell.frame);
    }

    static bool Admissible(double v) { return (v > 0 || std::abs(v) < 1e-5) && (v < 1 || std::abs(v - 1) < 1e-5); }
    // Squared distance from the range 0 to 1: -0.1 gives 0.01 and 1.5 gives 0.25.
    static double Penalty(double v)
    {
        if (v + 1e-5 < 0)
            return v * v;
        if (v - 1e-5 > 1)
            return (v - 1) * (v - 1);
        return 0;
    }

    // The bilinear parameters (s, t) of a point of the cell; false where the cell gives none.
    static bool Solve(Cell const& cell, int x, int y, double& s, double& t)
    {
        auto const& k = cell.coefficients;
        int const dx = x - cell.quad[0].x;
        int const dy = y - cell.quad[0].y;
        // This combination cancels the s * t term and leaves e = k0 * s - k1 * t. Each branch
        // below uses it to eliminate one parameter; a zero k0 or k1 gives the other directly.
        int const e = k[7] * dx - k[6] * dy;
        auto const divide = [](double a, double b, double& out) { return b != 0 && std::isfinite(out = a / b); };
        if (k[0] == 0 && k[1] == 0) {
            double const det = double(k[3]) * k[4] - double(k[5]) * k[2];
            return divide(double(dx) * k[4] - double(k[2]) * dy, det, s) &&
                   divide(double(dy) * k[3] - double(k[5]) * dx, det, t);
        }
        if (k[0] == 0)
            return divide(-double(e), k[1], t) &&
                   divide(double(k[2]) * e + double(dx) * k[1], double(k[3]) * k[1] - double(k[6]) * e, s);
        if (k[1] == 0)
            return divide(double(e), k[0], s) &&
                   divide(double(dy) * k[0] - double(k[5]) * e, double(k[7]) * e + double(k[0]) * k[4], t);
        // Putting s = (e + k1 * t) / k0 into the x equation gives A * t * t + B * t + C = 0.
        double const A = double(k[1] * k[6]);
        double const B = double(e * k[6] + k[3] * k[1] + k[2] * k[0]);
        double const C = double(k[3] * e - dx * k[0]);
        double const D = B * B - 4 * A * C;
        if (D < 0)
            return false;
        double const t1 = (-B + std::sqrt(D)) / (2 * A);
        double const s1 = (double(k[1]) / k[0]) * t1 + double(e) / k[0];
        double const t2 = (-B - std::sqrt(D)) / (2 * A);
        double const s2 = (double(k[1]) / k[0]) * t2 + double(e) / k[0];
        // Of the two roots, a pair within the cell wins; failing that, the pair that misses the
        // range by less.
        if (Admissible(t1) && Admissible(s1))
            s = s1, t = t1;
        else if (Admissible(t2) && Admissible(s2))
            s = s2, t = t2;
        else if (Penalty(s1) + Penalty(t1) < Penalty(s2) + Penalty(t2))
            s = s1, t = t1;
        else
            s = s2, t = t2;
        return std::isfinite(s) && std::isfinite(t);
    }

    static float RoundHalfAway(double v) { return static_cast<float>(std::trunc(v >= 0 ? v + 0.5 : v - 0.5)); }

    std::pair<float, float> Map(Cell const& cell, int x, int y) const
    {
        std::pair<float, float> const same{float(x), float(y)};
        if (!cell.Inside({x, y}))
            return same;
        double s = 0, t = 0;
        if (!Solve(cell, x, y, s, t))
            return same;
        // At strength 1 the exponent is 0.65, so t = 0.25 becomes about 0.41 and the lookup lands
        // farther out. 0 and 1 map to themselves, which keeps the inner and outer lines in place.
        double const gamma = 1 - 0.35 * settings.strength;
        double const tt = t <= 0 ? 0 : std::pow(t, gamma);
        if (!std::isfinite(tt))
            return same;
        auto const& k = cell.coefficients;
        double const X = cell.quad[0].x + s * k[3] + tt * k[2] + s * tt * k[6];
        double const Y = cell.quad[0].y + s * k[5] + tt * k[4] + s * tt * k[7];
        return {RoundHalfAway(X), RoundHalfAway(Y)};
    }

    void CopyBack(SP<IDataVideo>& frame, Cell& cell, int bpp)
    {
        if (!cell.frame)
            return;
        if (cell.frame->GetPixelFormat() != lastPixelFormat)
            converter->Process(cell.frame);
        auto const source = SP<IDataVideo const>(cell.frame)->GetPlane(0);
        auto const target = frame->GetPlane(0);
        int const step = source.bytesPerPixel;
        for (int y = 0; y < source.rows; ++y)
            for (int x = 0; x < source.rowBytes / step; ++x) {
                // Boxes reach beyond their slanted cells; without this test a cell would overwrite
                // pixels of its neighbours.
                if (!cell.Inside({x, y}))
                    continue;
                auto const* from = source.data + y * source.stride + x * step;
                auto* to = target.data + (cell.boxMin.y + y) * target.stride + (cell.boxMin.x + x) * bpp;
                // Three bytes are copied whatever the pixel size, so the last byte of a four-byte
                // pixel keeps its value.
                std::copy_n(from, 3, to);
            }
    }

    SP<IOneInputEffectVideo> remapping;
    SettingsEffectRemapping remappingSettings;
    std::vector<Cell> cells;
    SP<IOneInputEffectVideo> converter;
    std::int32_t lastPixelFormat = -1;
};

} // namespace

SP<IOneInputEffectVideo> CreateFaceThinning(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, FaceThinning>(factory, frameFactory);
}

} // namespace Kelvor::Proc
