/*
 * Enlarges both eyes of a face in place. GetTransform turns each eye contour into a rotated
 * ellipse, ProcessInternalImpl gives the two ellipses a common size, and EyeExtend warps the part
 * of the frame around each one through the remapping effect and copies it back. The second eye is
 * warped on a frame that already holds the first eye's result. The converter has to be set to the
 * frame's pixel format before the first warp, because its output is copied straight into the
 * frame.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectEyeExtending.h"
#include "Dialmora/SettingsEffectRemapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Kelvor::Proc {
namespace {

// The ellipse fitted to one eye.
template <class T>
struct Transform {
    T centerX = 0;
    T centerY = 0;
    T cosAngle = 1;
    T sinAngle = 0;
    T halfWidth = 0;
    T halfHeight = 0;
};

// The ellipse of an eye contour whose points 0 and 3 are the corners and whose other points lie on the lids;
// none for a contour of fewer than four points or with coinciding corners.
std::optional<Transform<float>> GetTransform(std::vector<Geometry::Point<int>> const& contour)
{
    if (contour.size() < 4)
        return std::nullopt;
    Transform<float> T;
    T.centerX = (contour[0].x + contour[3].x) * 0.5f;
    T.centerY = (contour[0].y + contour[3].y) * 0.5f;
    float const qx3 = contour[3].x - T.centerX;
    float const qy3 = contour[3].y - T.centerY;
    float const a = std::sqrt(qx3 * qx3 + qy3 * qy3);
    if (!(a > 0))
        return std::nullopt;
    // The unit vector from the centre to corner 3 gives the cosine and sine directly; the check
    // above keeps the division from meeting a zero length.
    T.cosAngle = qx3 / a;
    T.sinAngle = qy3 / a;
    T.halfWidth = a;
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        // Multiples of 3 are skipped, so a six-point contour contributes points 1, 2, 4 and 5.
        if (i % 3 == 0)
            continue;
        float const qx = contour[i].x - T.centerX;
        float const qy = contour[i].y - T.centerY;
        float const x = qx * T.cosAngle + qy * T.sinAngle;
        float const y = qy * T.cosAngle - qx * T.sinAngle;
        // Lid points at or beyond a corner give no height.
        if (x >= a || x <= -a)
            continue;
        // Solves x²/a² + y²/b² = 1 for b. With a = 10, a lid point at x = 6, y = 4 gives sqrt(16 /
        // 0.64) = 5.
        sum += std::sqrt(y * y / (1 - x * x / (a * a)));
        ++count;
    }
    // The height is the mean over the usable lid points, held to the half width; with no usable
    // point the ellipse becomes a circle.
    T.halfHeight = count == 0 ? a : std::min(sum / count, a);
    return T;
}

// Makes both eyes of a face larger: the image inside each eye's ellipse is magnified, and the magnification
// fades out over a ring up to three ellipse radii.
class EyeExtending : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectEyeExtending> {
public:
    EyeExtending(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          remapping(factory->CreateOneInput(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>())),
          converter(Details::CreateConverter(factory))
    {}

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (frame->GetPixelFormat() != lastPixelFormat) {
            lastPixelFormat = frame->GetPixelFormat();
            converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({lastPixelFormat})));
        }
        auto const eyes = settings.eyes;
        if (eyes.first.empty() || eyes.second.empty())
            return;
        // An eye without a transform (corners that coincide, too few points) is left as it is.
        auto T1 = GetTransform(eyes.first);
        auto T2 = GetTransform(eyes.second);
        if (T1 && T2) {
            // Both eyes take the larger width and the smaller height, so they are magnified alike:
            // 20 x 8 and 18 x 6 both become 20 x 6.
            T1->halfWidth = T2->halfWidth = std::max(T1->halfWidth, T2->halfWidth);
            T1->halfHeight = T2->halfHeight = std::min(T1->halfHeight, T2->halfHeight);
        }
        if (T1)
            EyeExtend(frame, *T1);
        if (T2)
            EyeExtend(frame, *T2);
    }

private:
    void EyeExtend(SP<IDataVideo>& frame, Transform<float> const& T)
    {
        float const a = T.halfWidth, b = T.halfHeight, cs = T.cosAngle, sn = T.sinAngle;
        // The height is 0 when the usable lid points all lie on the line between the corners; both
        // half axes are divisors below.
        if (!(a > 0) || !(b > 0))
            return;
        // Half the extent of the upright box around the rotated rectangle of three half axes,
        // which encloses the whole fading ring.
        float const ex = 3 * std::max(std::abs(a * cs + b * sn), std::abs(a * cs - b * sn));
        float const ey = 3 * std::max(std::abs(b * cs - a * sn), std::abs(b * cs + a * sn));
        auto const info = frame->GetFrameInfo();
        int const W = static_cast<int>(info.width), H = static_cast<int>(info.height);
        int const x0 = std::max(static_cast<int>(std::trunc(T.centerX - ex)), 0);
        int const y0 = std::max(static_cast<int>(std::trunc(T.centerY - ey)), 0);
        // The right and bottom ends are exclusive, hence the extra 1 before truncation.
        int const x1 = std::min(static_cast<int>(std::trunc(T.centerX + ex + 1)), W);
        int const y1 = std::min(static_cast<int>(std::trunc(T.centerY + ey + 1)), H);
        if (x1 <= x0 || y1 <= y0)
            return;
        float const cx = T.centerX - x0, cy = T.centerY - y0;
        float const ratio = b / a;
        // Factors below 1 sample nearer the centre and so magnify. A ratio of 0.35 at strength 1
        // gives k1 = 0.7 across the eye and k2 = 1 - 0.3 * 0.3 = 0.91 along it; strength 0 gives 1
        // for both and changes nothing.
        float const k1 = static_cast<float>(1 + double(std::clamp(2 * ratio, 0.6f, 0.8f) - 1) * settings.strength);
        float const k2 = static_cast<float>(1 + double(k1 - 1.0f) * double(std::max(0.3f, ratio * 0.5f)));
        auto view = frame->Clone(IDataVideo::CloneShared);
        view->SetRegion(x0, y0, x1 - x0, y1 - y0);
        // The mapping works in coordinates of the region, which is why the centre was shifted by
        // x0 and y0. It captures by value and so does not depend on this call's locals.
        remapping->SetSettings(static_cast<Settings const&>(SettingsEffectRemapping([=](int x, int y) {
            float const dx = x - cx, dy = y - cy;
            float const u = dx * cs + dy * sn, v = dy * cs - dx * sn;
            float const r = std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
            if (r > 3.0f)
                return std::pair<float, float>(float(x), float(y));
            float su = k2, sv = k1;
            // From 1.2 to 3 radii the factors rise linearly to 1, so the warp meets the untouched
            // image without a step. Halfway, at r = 2.1, a k1 of 0.7 has become 0.85.
            if (r >= 1.2f) {
                su = k2 + (1 - k2) * (r - 1.2f) / (3.0f - 1.2f);
                sv = k1 + (1 - k1) * (r - 1.2f) / (3.0f - 1.2f);
            }
            float const u2 = a * ((u / a) * su), v2 = b * ((v / b) * sv);
            return std::pair<float, float>(cx + u2 * cs - v2 * sn, cy + u2 * sn + v2 * cs);
        })));
        remapping->Process(view);
        converter->Process(view);
        CopyDataVideo(SP<IDataVideo const>(view), frame, x0, y0);
    }

    // The format the converter is currently set for; it is configured again only when a frame
    // arrives in another one.
    std::int32_t lastPixelFormat = -1;
    SP<IOneInputEffectVideo> remapping;
    SP<IOneInputEffectVideo> converter;
};

} // namespace

SP<IOneInputEffectVideo> CreateEyeExtending(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, EyeExtending>(factory, frameFactory);
}

} // namespace Kelvor::Proc
