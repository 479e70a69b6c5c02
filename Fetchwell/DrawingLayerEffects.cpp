/*
 * Draws contours and elliptic arcs into a frame, plane by plane, with OpenCV. Both effects ask
 * InksOf for a list of inks, one per plane to draw on, and repeat the same drawing for each. An
 * ink holds the colour value in its plane's terms and the shifts that bring frame coordinates and
 * line widths down to a subsampled chroma plane. Palette frames and unsupported packed layouts end
 * in a ProcException.
 */
#include "Fetchwell/DrawingLayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawShape.h"
#include "Fenwarp/ImplNames.h"
#include "Zandry/LayerEffect.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;
using PlaneMat::Wrap;

// One plane to draw on, the value its pixels take and how much smaller than the frame it is.
struct Ink {
    cv::Mat plane;
    cv::Scalar value;
    int shiftX = 0;
    int shiftY = 0;

    // With both shifts 1, the frame point (5, 3) lands on (2, 1).
    cv::Point At(Geometry::Point<int> const& p) const { return {p.x >> shiftX, p.y >> shiftY}; }
    int Thickness(int thickness) const
    {
        // The larger shift decides, and the floor of 1 keeps thin lines visible in chroma: at
        // shift 1, a thickness of 5 becomes 2 and 1 stays 1.
        return thickness < 0 ? cv::FILLED : std::max(1, thickness >> std::max(shiftX, shiftY));
    }
};

std::string FormatName(PixFmtDescription const& d)
{
    return d.name;
}

// The planes of the frame with the colour in each plane's own terms.
std::vector<Ink> InksOf(IDataVideo& frame, Color const& color, char const* effect)
{
    auto const& d = Describe(frame.GetPixelFormat());
    if (d.hasPalette)
        VELMORA_THROW(ProcException, std::string(effect) + " does not take frames in " + FormatName(d));
    if (d.isPlanarYuv) {
        std::vector<Ink> inks{{Wrap(frame.GetPlane(0)), cv::Scalar(color.y())},
                              {Wrap(frame.GetPlane(1)), cv::Scalar(color.u()), d.log2ChromaW, d.log2ChromaH},
                              {Wrap(frame.GetPlane(2)), cv::Scalar(color.v()), d.log2ChromaW, d.log2ChromaH}};
        // A fourth plane takes the alpha at full size, so its shifts stay 0.
        if (d.planeCount > 3)
            inks.push_back({Wrap(frame.GetPlane(3)), cv::Scalar(color.a)});
        return inks;
    }
    int const bytes = d.bytesPerPixel[0];
    if (d.planeCount != 1 || bytes < 1 || bytes > 4 || (bytes > 1 && d.red < 0))
        VELMORA_THROW(ProcException, std::string(effect) + " does not take frames in " + FormatName(d));
    if (d.red < 0)
        return {{Wrap(frame.GetPlane(0)), cv::Scalar(std::round(0.299 * color.r + 0.587 * color.g + 0.114 * color.b))}};
    // Alpha goes into all four places first and the colours then overwrite theirs, so a fourth
    // byte keeps alpha without its position being looked up.
    cv::Scalar value(color.a, color.a, color.a, color.a);
    value[d.red] = color.r;
    value[d.green] = color.g;
    value[d.blue] = color.b;
    return {{Wrap(frame.GetPlane(0)), value}};
}

class DrawContours final : public FrameEffect<SettingsEffectDrawContours> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        auto const& all = m_settings.contours;
        int const index = m_settings.value1;
        // An index past the end leaves the frame untouched, before its format is even checked.
        // Negative indices go on and select every contour.
        if (index >= static_cast<int>(all.size()))
            return;
        int const line = m_settings.value3 == 1 ? cv::LINE_4 : cv::LINE_8;
        for (auto const& ink : InksOf(*frame, m_settings.color, "The contour drawing")) {
            std::vector<std::vector<cv::Point>> contours;
            for (std::size_t i = 0; i < all.size(); ++i) {
                if ((index >= 0 && static_cast<int>(i) != index) || all[i].empty())
                    continue;
                std::vector<cv::Point> contour;
                // The offset is added in frame pixels before At shrinks the sum: at shift 1, 5 + 3
                // gives 4, while shifting each part first would give 3.
                for (auto const& p : all[i])
                    contour.push_back(ink.At({p.x + m_settings.value4, p.y + m_settings.value5}));
                contours.push_back(std::move(contour));
            }
            if (!contours.empty())
                cv::drawContours(ink.plane, contours, -1, ink.value, ink.Thickness(m_settings.value2), line);
        }
    }
};

class DrawShape final : public FrameEffect<SettingsEffectDrawShape> {
    void WorkOn(SP<IDataVideo>& frame) override
    {
        if (m_settings.shape != 0)
            VELMORA_THROW(ProcException, "The shape drawing knows no shape " + std::to_string(m_settings.shape));
        // Thickness turns the -1 into a filled sector.
        int const thickness = m_settings.value == 1 ? -1 : 1;
        for (auto const& ink : InksOf(*frame, m_settings.color, "The shape drawing")) {
            // Negative half-axes become 0 because cv::ellipse rejects them.
            cv::Size const axes(std::max(0, m_settings.axes.first) >> ink.shiftX,
                                std::max(0, m_settings.axes.second) >> ink.shiftY);
            cv::ellipse(ink.plane, ink.At(m_settings.center), axes, m_settings.angle, m_settings.startAngle,
                        m_settings.endAngle, ink.value, ink.Thickness(thickness), cv::LINE_8);
        }
    }
};

} // namespace

void RegisterDrawingLayerEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(&SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT,
                               &MakeLayerEffect<DrawContours>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDrawShape::CLASS_ID, ImplNames::DEFAULT, &MakeLayerEffect<DrawShape>,
                               nullptr);
}

} // namespace Kelvor::Proc
