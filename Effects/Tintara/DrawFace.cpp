/*
 * Overlays face landmarks on a frame by passing each landmark group, as contours with a colour, to
 * one reused contour-drawing effect. Faces found by the detection effect are written back into the
 * settings, so later frames are drawn with the faces of the first one until the settings are
 * replaced or reset. Detection is configured from those same settings, so new ones must be stored
 * before it is created.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectDrawContours.h"
#include "Dialmora/SettingsEffectDrawFace.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Trivane/EffectException.h"

#include <vector>

namespace Kelvor::Proc {
namespace {

using Contour = std::vector<Geometry::Point<int>>;

// Draws the landmarks of the faces in its settings onto the frame, each group in its own colour; with no
// faces given it detects them first and keeps them.
class DrawFace : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectDrawFace> {
public:
    // The base takes over factory_ by move, so the initialiser below uses the member factory; the
    // parameter is already empty there.
    DrawFace(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          drawContours(factory->CreateOneInput(SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>()))
    {}

    void SetSettings(SettingsEffectDrawFace const& s) override
    {
        // Detected faces are part of the stored settings, so passing the same face-less settings
        // again compares unequal, drops those faces and leads to a new detection.
        if (!(settings == s)) {
            Reset();
            settings = s;
        }
        if (settings.faces.empty())
            CreateDetection();
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (settings.faces.empty()) {
            // The detector is still null when a frame arrives without SetSettings having prepared
            // one, as with the default settings.
            if (!faceDetection)
                CreateDetection();
            faceDetection->Process(frame);
            settings.faces = dynamic_cast<SettingsEffectFaceDetection const&>(faceDetection->GetSettingsBase()).faces;
        }
        // After this throw the face list is still empty, so the next frame runs detection again.
        if (settings.faces.empty())
            VELMORA_THROW(EffectException, "Faces not found!");
        for (auto const& face : settings.faces)
            DrawOne(frame, face);
    }

private:
    void CreateDetection()
    {
        faceDetection = factory->CreateOneInput(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT,
                                                SP<IFactoryDataVideo const>());
        faceDetection->SetSettings(static_cast<Settings const&>(SettingsEffectFaceDetection(settings.source)));
    }

    void Draw(SP<IDataVideo>& frame, std::vector<Contour> const& contours, Color const& color)
    {
        // The contour effect is shared by all groups, so contours and colour are set anew before
        // each call.
        SettingsEffectDrawContours s(contours, color);
        s.value1 = -1;
        s.value2 = settings.thickness;
        s.value3 = 1;
        s.value4 = 0;
        s.value5 = 0;
        drawContours->SetSettings(static_cast<Settings const&>(s));
        drawContours->Process(frame);
    }

    void DrawOne(SP<IDataVideo>& frame, Face const& face)
    {
        auto const& eyes = face.eyes;
        Draw(frame, {face.outline}, settings.outlineColor);
        Draw(frame, {face.eyebrows.first, face.eyebrows.second}, settings.eyebrowsColor);
        Draw(frame, {face.nose.first, face.nose.second}, settings.noseColor);
        Draw(frame, {eyes.first, eyes.second}, settings.eyesColor);
        auto const& a = eyes.first.center;
        auto const& b = eyes.second.center;
        // One negative coordinate in either eye leaves out both centres: with (120, 80) and (-1,
        // -1) neither is drawn. Each centre is passed as a contour of a single point.
        if (a.x >= 0 && a.y >= 0 && b.x >= 0 && b.y >= 0)
            Draw(frame, {Contour{a}, Contour{b}}, settings.eyesColor);
        Draw(frame, {face.mouth.first}, settings.mouthFirstColor);
        Draw(frame, {face.mouth.second}, settings.mouthSecondColor);
        auto const& [p, q] = face.GetFullFramePoints();
        // Two opposite corners become four, in order around the box: (10, 20) and (50, 80) give
        // (10, 20), (50, 20), (50, 80), (10, 80).
        Draw(frame, {Contour{{p.x, p.y}, {q.x, p.y}, {q.x, q.y}, {p.x, q.y}}}, settings.boundsColor);
    }

    SP<IOneInputEffectVideo> drawContours;
    SP<IOneInputEffectVideo> faceDetection;
};

} // namespace

SP<IOneInputEffectVideo> CreateDrawFace(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, DrawFace>(factory, frameFactory);
}

} // namespace Kelvor::Proc
