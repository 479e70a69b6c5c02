// Runs the artistic and warp effects with their defaults and two other settings each on a photo (the portrait
// by default), writing <effect>-<case>.png for each and a contact sheet of them all into the output folder.
// Usage: ArtisticGallery [photo] outdir
#include "support/ContactSheet.h"
#include "support/ToneEffects.h"

#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectColoredGlass.h"
#include "Dialmora/SettingsEffectImplode.h"
#include "Dialmora/SettingsEffectPixelate.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectSketch.h"
#include "Dialmora/SettingsEffectTiltShift.h"
#include "Dialmora/SettingsEffectVignette.h"
#include "Fenwarp/ImplNames.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsEffectOilPaint.h"

#include <QGuiApplication>

#include <memory>
#include <vector>

using namespace Kelvor;

namespace {

// One row of the gallery. The settings sit behind a pointer to their base class, so that a single
// list can mix the settings of different effects; Run finds the matching effect from their class
// id. The name serves as both the picture's file name and its caption, so two cases must not share
// one.
struct Case {
    std::string name;
    std::shared_ptr<Proc::Settings> settings;
};

// Takes the settings by value and moves that copy into a shared object of their own type S,
// deduced from the argument. The type-specific fields therefore survive the conversion to the base
// pointer, and the locals in Cases stay untouched.
template <class S>
Case One(std::string name, S settings)
{
    return Case{std::move(name), std::make_shared<S>(std::move(settings))};
}

// Creates a new effect for every call, so no state of one case reaches the next. The frame handle
// is the function's own copy: replacing it here leaves the caller's handle alone.
SP<Proc::IDataVideo> Run(Case const& c, SP<Proc::IDataVideo> frame)
{
    auto effect = Brisken::Bench::ToneEffects()->CreateOneInput(c.settings->GetClassId(), Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(*c.settings);
    effect->Process(frame);
    // The result is brought to RGB24 whatever pixel format the effect leaves, so the picture is
    // always made from the same layout.
    return Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(frame), PIX_FMT_RGB24, Proc::Color::Black(),
                                    *Proc::IFactoryDataVideo::Default());
}

// In the cases below shape 0 gives the disc and shape 2 the hexagon; a blend of 1.0 is the full
// effect and 0.5 half of it.
Proc::SettingsEffectBlurBokeh Bokeh(int shape, double shapeSize, double blend)
{
    Proc::SettingsEffectBlurBokeh s;
    s.generator.shape = shape;
    s.generator.string1 = "64x64";
    s.shapeSize = shapeSize;
    s.blend = blend;
    return s;
}

// Mode 0 is used for the zoom case, which passes an angle of 0 and moves the centre to (0.45,
// 0.35); mode 1 is used for the motion case, which passes an angle of 30 and keeps the centre at
// (0.5, 0.5).
Proc::SettingsEffectBlurRadial Radial(int mode, double strength, double angle, double cx = 0.5, double cy = 0.5)
{
    Proc::SettingsEffectBlurRadial s;
    s.mode = mode;
    s.strength = strength;
    s.angle = angle;
    s.centerX = cx;
    s.centerY = cy;
    return s;
}

std::vector<Case> Cases()
{
    Proc::SettingsEffectColoredGlass glass;
    glass.opacity = 30;
    glass.color = Proc::Color(255, 140, 0);
    Proc::SettingsEffectColoredGlass blue;
    blue.opacity = 60;
    blue.color = Proc::Color(40, 80, 200);
    // Left unchanged on purpose: it supplies the default case.
    Proc::SettingsEffectColoredGlass clear;
    Proc::SettingsEffectPixelate light, full;
    light.scale = 10;
    full.scale = 100;
    Proc::SettingsEffectShapeMask rectangle;
    rectangle.shape = 3;
    rectangle.angle = 20;
    rectangle.feather = 1.5;
    Proc::SettingsEffectShapeMask circle;
    circle.shape = 0;
    // Only the horizontal centre moves; centerY keeps its default.
    circle.centerX = 0.4;
    circle.feather = 3;
    Proc::SettingsEffectVignette wide;
    wide.mask.width = wide.mask.height = 0.9;
    Proc::SettingsEffectVignette sepia;
    sepia.color = Proc::Color(90, 50, 20);
    sepia.mask.shape = 0;
    Proc::SettingsEffectTiltShift band;
    band.mask.shape = 3;
    band.mask.width = 2;
    band.mask.height = 0.25;
    band.mask.centerY = 0.45;
    // A colour spread of 120 spares the edges: the blur stays on smooth areas.
    Proc::SettingsEffectTiltShift edgeKeeping;
    edgeKeeping.blurA = 200;
    edgeKeeping.blurB = 120;
    Proc::SettingsEffectOilPaint fine, coarse;
    fine.radius = 2;
    fine.levels = 40;
    coarse.radius = 7;
    coarse.levels = 10;
    Proc::SettingsEffectSketch steep;
    steep.blur.angle = 60;
    steep.blur.strength = 0.2;
    steep.compose = Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Multiply);
    Proc::SettingsEffectSketch soft;
    soft.noise.amount = 40;
    soft.charcoal.value2 = 1.0;
    soft.compose = Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Overlay);
    // Ten effects with three cases each, the default first, make 30 cases. They are rendered in
    // this order.
    return {
        One("ColoredGlass-default", clear),
        One("ColoredGlass-orange-30", glass),
        One("ColoredGlass-blue-60", blue),
        One("Pixelate-default", Proc::SettingsEffectPixelate()),
        One("Pixelate-10", light),
        One("Pixelate-100", full),
        One("ShapeMask-default", Proc::SettingsEffectShapeMask()),
        One("ShapeMask-rectangle", rectangle),
        One("ShapeMask-circle", circle),
        One("Vignette-default", Proc::SettingsEffectVignette()),
        One("Vignette-wide", wide),
        One("Vignette-brown-circle", sepia),
        One("Implode-default", Proc::SettingsEffectImplode()),
        One("Implode-pinch-60", Proc::SettingsEffectImplode(60, Proc::SettingsEffectImplode::Mode(0))),
        One("Implode-bulge-100", Proc::SettingsEffectImplode(100, Proc::SettingsEffectImplode::Mode(1))),
        One("TiltShift-default", Proc::SettingsEffectTiltShift()),
        One("TiltShift-band", band),
        One("TiltShift-edge-keeping", edgeKeeping),
        One("OilPaint-default", Proc::SettingsEffectOilPaint()),
        One("OilPaint-fine", fine),
        One("OilPaint-coarse", coarse),
        One("BlurRadial-default", Proc::SettingsEffectBlurRadial()),
        One("BlurRadial-zoom", Radial(0, 0.15, 0, 0.45, 0.35)),
        One("BlurRadial-motion", Radial(1, 0.05, 30)),
        One("BlurBokeh-default", Proc::SettingsEffectBlurBokeh()),
        One("BlurBokeh-disc", Bokeh(0, 0.04, 1.0)),
        One("BlurBokeh-hexagon-half", Bokeh(2, 0.06, 0.5)),
        One("Sketch-default", Proc::SettingsEffectSketch()),
        One("Sketch-steep-multiply", steep),
        One("Sketch-soft-overlay", soft),
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Lets the tool run without a display. It must come before the application object, which picks
    // its platform when constructed; a value already set by the user wins, while an empty one
    // counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the options it recognises from argc and argv here, so the gallery's own arguments
    // are read afterwards.
    QGuiApplication app(argc, argv);
    auto const arguments = Brisken::Bench::ReadGalleryArguments(argc, argv, "ArtisticGallery");
    // Exit code 2 means that no argument was given (argc is 1), and 1 that arguments were given
    // but could not be used.
    if (!arguments)
        return argc < 2 ? 2 : 1;
    std::vector<Brisken::Bench::SheetPicture> sheet{{"original", arguments->photo}};
    int failures = 0;
    for (auto const& c : Cases()) {
        QString const name = QString::fromStdString(c.name);
        // The frame is built anew from the photo inside the callback, so each case starts from the
        // original pixels and not from the previous effect's result.
        bool const rendered = Brisken::Bench::AddRendered(sheet, name, name, arguments->folder, [&] {
            return Brisken::Bench::ImageOf(Run(c, Brisken::Bench::FrameOf(arguments->photo)));
        });
        // A failed case is only counted, and the loop goes on with the remaining ones.
        failures += rendered ? 0 : 1;
    }
    // Saved even after failures, which then show in the exit code.
    Brisken::Bench::SaveContactSheet(sheet, 6, arguments->folder);
    return failures == 0 ? 0 : 1;
}
