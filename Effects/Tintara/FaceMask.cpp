/*
 * Replaces a frame with a grey mask of chosen parts of one face. The landmarks come from the
 * settings or, when they are incomplete, from face detection on the frame, whose result is kept in
 * the settings for later frames. The face area is drawn first as a trimap and refined by
 * segmentation; eyes and mouth are then painted over it as filled contours, and an optional blur
 * comes last. The drawing effects are shared by all steps, so each step sets their settings just
 * before running them.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawShape.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceMask.h"
#include "Dialmora/SettingsEffectSegmentation.h"
#include "Trivane/EffectException.h"
#include "Zandry/CropInfo.h"
#include "Zandry/SettingsEffectBlur.h"

#include <cmath>
#include <vector>

namespace Kelvor::Proc {
namespace {

using Contour = std::vector<Geometry::Point<int>>;

// The labels of the trimap the face area is cut from; 0, the black of the mask, is the background.
Color const FOREGROUND_COLOR(1, 1, 1, 255);
// Labels 1 to 3 are drawn as plain grey values into the mask itself, so they must stay distinct
// and nonzero: the bounds search in FaceArea treats every nonzero pixel as labelled.
Color const PROBABLY_BACKGROUND_COLOR(2, 2, 2, 255);
Color const PROBABLY_FOREGROUND_COLOR(3, 3, 3, 255);

// A face counts as complete only when every landmark group has points; one empty group is enough
// to make detection run.
bool IsComplete(Face const& face)
{
    return !face.outline.empty() && !face.eyebrows.first.empty() && !face.eyebrows.second.empty() &&
           !face.nose.first.empty() && !face.nose.second.empty() && !face.eyes.first.empty() &&
           !face.eyes.second.empty() && !face.mouth.first.empty() && !face.mouth.second.empty();
}

// Makes a grey mask of parts of one face (bits of `parts`: 1 the eyes, 2 the lips, 4 the inside of the mouth,
// 8 the face area, cut out by segmentation from a trimap drawn from the landmarks); the mask replaces the frame.
class FaceMask : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectFaceMask> {
public:
    // The base takes over factory_ by move, so the member initialisers create their effects
    // through the base's factory instead. Blur and segmentation get their settings once here; the
    // other effects are configured when needed.
    FaceMask(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_), blur(Create(SettingsEffectBlur::CLASS_ID)),
          drawContours(Create(SettingsEffectDrawContours::CLASS_ID)),
          segmentation(factory->CreateTwoInput(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>())),
          drawShape(Create(SettingsEffectDrawShape::CLASS_ID)),
          faceDetection(Create(SettingsEffectFaceDetection::CLASS_ID))
    {
        SettingsEffectBlur blurSettings(SettingsEffectBlur::Box);
        blurSettings.radiusX = 2.0;
        blurSettings.radiusY = 2.0;
        blur->SetSettings(static_cast<Settings const&>(blurSettings));
        SettingsEffectSegmentation segmentationSettings;
        segmentationSettings.method = 1;
        segmentation->SetSettings(static_cast<Settings const&>(segmentationSettings));
    }

    // Changed settings reset the effect before they are stored. A face found by detection lives in
    // the same settings, so setting the original incomplete ones again replaces it and lets
    // detection run anew. The detector is recreated on each call that leaves the face incomplete,
    // even if nothing else changed.
    void SetSettings(SettingsEffectFaceMask const& s) override
    {
        if (!(settings == s)) {
            Reset();
            settings = s;
        }
        if (!IsComplete(settings.face)) {
            faceDetection = Create(SettingsEffectFaceDetection::CLASS_ID);
            faceDetection->SetSettings(static_cast<Settings const&>(SettingsEffectFaceDetection(settings.source)));
        }
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (!IsComplete(settings.face)) {
            faceDetection->Process(frame);
            // The detector reports its faces through its own settings; the reference cast throws
            // if they are of another type.
            auto const& found = dynamic_cast<SettingsEffectFaceDetection const&>(faceDetection->GetSettingsBase());
            if (found.faces.empty())
                VELMORA_THROW(EffectException, "Faces not found!");
            // Only the first face found is used. Once a complete face is stored here, later frames
            // skip detection and reuse these landmarks, even if the face has moved.
            settings.face = found.faces.front();
        }
        Face const& face = settings.face;
        SP<IDataVideo> mask = frameFactory->CreateFrame(PIX_FMT_GRAY8, frame->GetFrameInfo());
        mask->Fill(Color::Black(Color::Transparent));
        // The face area must come first: it needs a blank mask for its trimap, and it blackens the
        // eyes and mouth, which would wipe out parts painted earlier.
        if (settings.parts & 8)
            FaceArea(frame, mask, face);
        if (settings.parts & 1)
            DrawEyes(mask, face, true);
        // Painting the outer contour white and the inner one black leaves just the lips. With
        // parts = 6 the next step fills the inside again, giving the whole mouth.
        if (settings.parts & 2) {
            DrawOuterMouth(mask, face, true);
            DrawInnerMouth(mask, face, false);
        }
        if (settings.parts & 4)
            DrawInnerMouth(mask, face, true);
        // Blurring after all parts are painted softens the edges of the combined mask, not of each
        // part separately.
        if (settings.blur)
            blur->Process(mask);
        frame = mask;
    }

private:
    SP<IOneInputEffectVideo> Create(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    void Fill(SP<IDataVideo>& mask, std::vector<Contour> const& contours, Color const& color)
    {
        // Each call replaces the contours and colour of the one shared effect, so settings and
        // drawing have to stay paired.
        drawContours->SetSettings(static_cast<Settings const&>(SettingsEffectDrawContours(contours, color)));
        drawContours->Process(mask);
    }

    static Color Paint(bool white)
    {
        return white ? Color::White(Color::Transparent) : Color::Black(Color::Transparent);
    }

    void DrawEyes(SP<IDataVideo>& mask, Face const& face, bool white)
    {
        Fill(mask, {face.eyes.first}, Paint(white));
        Fill(mask, {face.eyes.second}, Paint(white));
    }
    void DrawOuterMouth(SP<IDataVideo>& mask, Face const& face, bool white)
    {
        Fill(mask, {face.mouth.first}, Paint(white));
    }
    void DrawInnerMouth(SP<IDataVideo>& mask, Face const& face, bool white)
    {
        Fill(mask, {face.mouth.second}, Paint(white));
    }

    void Ellipse(SP<IDataVideo>& mask, Color const& color, Geometry::Point<int> center, double angle, int a, int b)
    {
        SettingsEffectDrawShape s;
        s.shape = 0;
        s.color = color;
        s.value = 1;
        s.center = center;
        s.angle = angle;
        // The range spans 240 degrees, running past the full turn to 30 degrees, and leaves out
        // the 120 degrees between 30 and 150.
        s.startAngle = 150.0;
        s.endAngle = 390.0;
        s.axes = {a, b};
        drawShape->SetSettings(static_cast<Settings const&>(s));
        drawShape->Process(mask);
    }

    // The trimap from the landmarks, then the segmentation inside the bounds of its labels.
    void FaceArea(SP<IDataVideo>& frame, SP<IDataVideo>& mask, Face const& face)
    {
        Contour polygon(face.outline.begin(), face.outline.end());
        // The eyebrows are appended backwards, second before first, so that the polygon follows
        // the outline and returns over the brows to its start.
        polygon.insert(polygon.end(), face.eyebrows.second.rbegin(), face.eyebrows.second.rend());
        polygon.insert(polygon.end(), face.eyebrows.first.rbegin(), face.eyebrows.first.rend());
        auto const& o0 = face.outline.front();
        auto const& on = face.outline.back();
        Geometry::Point<int> const c((o0.x + on.x) / 2, (o0.y + on.y) / 2);
        auto const& d = face.eyes.first[0];
        // Point 3 is the opposite corner of the second eye; a shorter contour falls back to its
        // last point. The line from the first eye's point 0 to it gives the tilt of the face in
        // degrees.
        auto const& e = face.eyes.second[face.eyes.second.size() > 3 ? 3 : face.eyes.second.size() - 1];
        double const angle = std::atan2(e.y - d.y, e.x - d.x) * 180.0 / 3.141592653589793;
        double const radius = std::sqrt(double(c.x - o0.x) * (c.x - o0.x) + double(c.y - o0.y) * (c.y - o0.y));
        // Later shapes overwrite earlier ones, so the order runs from the least certain label to
        // the most certain. Outline ends at (100, 200) and (300, 200) give the centre (200, 200)
        // and radius 100, hence half axes of 130 x 120 and then 90 x 100.
        Ellipse(mask, PROBABLY_BACKGROUND_COLOR, c, angle, int(1.3 * radius), int(1.2 * radius));
        Ellipse(mask, PROBABLY_FOREGROUND_COLOR, c, angle, int(0.9 * radius), int(radius));
        Fill(mask, {polygon}, FOREGROUND_COLOR);
        // Black is label 0, so the eyes and the mouth are handed to the segmentation as
        // background.
        DrawEyes(mask, face, false);
        DrawOuterMouth(mask, face, false);
        DrawInnerMouth(mask, face, false);
        CropInfo bounds;
        // The mask is GRAY8, one byte per pixel, so the byte offset x is also the pixel column.
        auto const plane = SP<IDataVideo const>(mask)->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                if (plane.data[y * plane.stride + x] != 0)
                    bounds.Apart(x, y);
        // Left beyond right means that no labelled pixel was found, for example when the shapes
        // lie outside the frame.
        if (bounds.left > bounds.right)
            return;
        // The bounds hold their last pixel: the region takes it in.
        int const width = bounds.right - bounds.left + 1;
        int const height = bounds.bottom - bounds.top + 1;
        // Both views get the same region so that labels and image pixels line up. Nothing is
        // copied back afterwards: the result reaches the mask only through the pixels its view
        // shares with it.
        auto imageView = frame->Clone(IDataVideo::CloneShared);
        auto maskView = mask->Clone(IDataVideo::CloneShared);
        imageView->SetRegion(bounds.left, bounds.top, width, height);
        maskView->SetRegion(bounds.left, bounds.top, width, height);
        segmentation->Process(maskView, SP<IDataVideo const>(imageView));
    }

    SP<IOneInputEffectVideo> blur;
    SP<IOneInputEffectVideo> drawContours;
    SP<ITwoInputEffectVideo> segmentation;
    SP<IOneInputEffectVideo> drawShape;
    SP<IOneInputEffectVideo> faceDetection;
};

} // namespace

SP<IOneInputEffectVideo> CreateFaceMask(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, FaceMask>(factory, frameFactory);
}

} // namespace Kelvor::Proc
