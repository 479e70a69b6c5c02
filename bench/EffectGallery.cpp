// Runs every tone effect with its defaults and one or two telling settings on a photo (the portrait by
// default) and on a made picture of gradients and colour patches, writing <effect>-<case>.png for each and a
// contact sheet of them all into the output folder. Usage: EffectGallery [photo] outdir
#include "support/ContactSheet.h"
#include "support/ToneEffects.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectBalanceLuma.h"
#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectBlendPalette.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectColorReduce.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Dialmora/SettingsEffectGradient.h"
#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"
#include "Fenwarp/ImplNames.h"
#include "Zandry/PixelConversion.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

using namespace Kelvor;

namespace {

// Each case pairs a name with the settings of one effect, held by base pointer so that a single
// list and a single Run serve every effect. For each source picture, main asks Cases for the list,
// turns the picture into a frame for each case and passes both to Run. Run lets the class id of
// the settings pick the effect, which works on the frame itself, and hands the frame back as
// RGB24. The results collect in one sheet that is saved at the end, and the exit code tells
// whether a case failed.
struct Case {
    std::string name;
    std::shared_ptr<Proc::Settings> settings;
    // Decides which factory call Run uses, so it has to agree with the kind of effect the settings
    // belong to. One leaves it false and Two sets it.
    bool twoInput = false;
};

// S is deduced from the argument, so the shared object keeps its concrete settings type; copying
// into a plain Proc::Settings would slice off the fields of the effect.
template <class S>
Case One(std::string name, S settings)
{
    return Case{std::move(name), std::make_shared<S>(std::move(settings))};
}

template <class S>
Case Two(std::string name, S settings)
{
    return Case{std::move(name), std::make_shared<S>(std::move(settings)), true};
}

QImage MadePicture()
{
    QImage image(512, 384, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient grey(0, 0, 512, 0);
    grey.setColorAt(0, Qt::black);
    grey.setColorAt(1, Qt::white);
    painter.fillRect(0, 0, 512, 128, grey);
    QLinearGradient hue(0, 0, 512, 0);
    // Seven stops 60 degrees apart run once round the colour circle. The remainder brings the last
    // one, 6 * 60 = 360, back to hue 0, since fromHsv takes hues up to 359, so the band starts and
    // ends in red.
    for (int i = 0; i <= 6; ++i)
        hue.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    painter.fillRect(0, 128, 512, 128, hue);
    // The loop below counts to 9, so this list and that bound have to change together.
    QColor const patches[] = {Qt::red,           Qt::green,  Qt::blue,     Qt::cyan,
                              Qt::magenta,       Qt::yellow, Qt::darkGray, QColor(230, 190, 160),
                              QColor(90, 60, 40)};
    for (int i = 0; i < 9; ++i)
        painter.fillRect(i * 57, 256, 56, 128, patches[i]);
    return image;
}

// The effect's output is read from the same frame that was passed in, so the caller's frame is
// changed. That is why main calls FrameOf anew for each case.
SP<Proc::IDataVideo> Run(Case const& c, SP<Proc::IDataVideo> frame)
{
    auto const factory = Brisken::Bench::ToneEffects();
    if (c.twoInput) {
        auto effect = factory->CreateTwoInput(c.settings->GetClassId(), Proc::ImplNames::DEFAULT, {});
        effect->SetSettings(*c.settings);
        // The mask is created from the frame's own info so that the two inputs agree in size.
        auto const info = frame->GetFrameInfo();
        // The second input: a mask or index image of a disc in the middle.
        auto mask = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_GRAY8, info);
        auto plane = mask->GetPlane(0);
        // Grey8 has one byte per pixel, so rowBytes counts the pixels of a row, while stride steps
        // from row to row and may include padding.
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x) {
                double const dx = x - plane.rowBytes / 2.0, dy = y - plane.rows / 2.0;
                // Squared distances avoid a square root. The radius is sqrt(0.1), about 0.316, of
                // the height: with 384 rows the limit is 14745.6, a disc of about 121 pixels
                // radius. The 255 inside it is the index that the BlendPalette case gives a
                // colour.
                plane.data[y * plane.stride + x] = dx * dx + dy * dy < 0.1 * plane.rows * plane.rows ? 255 : 0;
            }
        effect->Process(frame, mask);
    } else {
        auto effect = factory->CreateOneInput(c.settings->GetClassId(), Proc::ImplNames::DEFAULT, {});
        effect->SetSettings(*c.settings);
        effect->Process(frame);
    }
    return Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(frame), PIX_FMT_RGB24, Proc::Color::Black(),
                                    *Proc::IFactoryDataVideo::Default());
}

// The size is needed for the rectangle of the ReduceLocalLuma case, so the list is built again for
// each source. Names should stay distinct, because main builds the output names from them.
std::vector<Case> Cases(int width, int height)
{
    // Each object starts from its defaults and changes only the fields set here, so a picture
    // shows the effect of those fields alone.
    Proc::SettingsEffectBalanceLuma lift;
    lift.shadows = 20;
    lift.highlights = -10;
    Proc::SettingsEffectBalanceLuma levels;
    levels.autoLevels = true;
    levels.brightness = 5;
    Proc::SettingsEffectBiColorToning toning;
    toning.color1 = Proc::Color(40, 20, 90);
    toning.color2 = Proc::Color(255, 210, 140);
    Proc::SettingsEffectBlackWhite lowThreshold;
    lowThreshold.threshold = 0.3;
    lowThreshold.lightColor = Proc::Color(250, 240, 200);
    Proc::SettingsEffectColorBalanceAuto colour;
    colour.autoColor = true;
    Proc::SettingsEffectColorBalanceAuto tone;
    tone.autoTone = true;
    Proc::SettingsEffectColorReduce blue;
    blue.channel = 2;
    Proc::SettingsEffectTintTemperature warm;
    warm.temperature = 20;
    Proc::SettingsEffectTintTemperature green;
    green.tint = 25;
    Proc::SettingsEffectReplaceChroma key(Proc::Color(0, 120, 255), Proc::Color(200, 60, 60));
    key.innerThreshold = 0.2;
    key.outerThreshold = 0.45;
    Proc::SettingsEffectReplaceChroma fill(Proc::Color(255, 120, 0), Proc::Color::Black());
    fill.useKeyColor = false;
    Proc::SettingsEffectHistogram smooth;
    smooth.splineSegments = 16;
    // The order of this list is the order in which main renders the cases and adds them to the
    // sheet.
    return {
        One("AutoEnhance-default", Proc::SettingsEffectAutoEnhance()),
        One("AutoEnhance-50", Proc::SettingsEffectAutoEnhance(50.0)),
        One("BalanceLuma-lift", lift),
        One("BalanceLuma-levels", levels),
        One("BiColorToning-default", Proc::SettingsEffectBiColorToning()),
        One("BiColorToning-purple-gold", toning),
        One("BlackWhite-default", Proc::SettingsEffectBlackWhite()),
        One("BlackWhite-0.3-cream", lowThreshold),
        Two("BlendPalette-red-disc", Proc::SettingsEffectBlendPalette({{255, Proc::Color(255, 0, 0, 160)}})),
        One("ColorBalanceAuto-color", colour),
        One("ColorBalanceAuto-tone", tone),
        One("ColorReduce-red", Proc::SettingsEffectColorReduce()),
        One("ColorReduce-blue", blue),
        One("DetailsEnhance-50", Proc::SettingsEffectDetailsEnhance(50)),
        One("DetailsEnhance-100", Proc::SettingsEffectDetailsEnhance(100)),
        One("Gradient-sepia",
            Proc::SettingsEffectGradient({{0, Proc::Color(30, 10, 0)}, {255, Proc::Color(255, 240, 200)}})),
        One("Gradient-thermal",
            Proc::SettingsEffectGradient(
                {{0, Proc::Color(0, 0, 128)}, {128, Proc::Color(255, 0, 0)}, {255, Proc::Color(255, 255, 0)}})),
        One("GradientPosterize-4", Proc::SettingsEffectGradientPosterize(4)),
        One("GradientPosterize-12", Proc::SettingsEffectGradientPosterize(12)),
        One("Histogram-default", Proc::SettingsEffectHistogram()),
        One("Histogram-smooth", smooth),
        Two("ReduceLocalLuma-disc", Proc::SettingsEffectReduceLocalLuma(0, 0, width, height, 1.0)),
        One("ReplaceChroma-fill", fill),
        One("ReplaceChroma-key-red", key),
        One("TintTemperature-warm", warm),
        One("TintTemperature-tint", green),
        One("WhiteBalance-bluish", Proc::SettingsEffectWhiteBalance(Proc::Color(170, 190, 230))),
        One("WhiteBalance-warm", Proc::SettingsEffectWhiteBalance(Proc::Color(230, 200, 160))),
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come first. Offscreen needs no display; a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Read after the application object exists, which has by then removed Qt's own options from
    // argc and argv.
    auto const arguments = Brisken::Bench::ReadGalleryArguments(argc, argv, "EffectGallery");
    // Exit code 2 means that no argument was given at all; other unusable arguments give 1, as a
    // failed case does.
    if (!arguments)
        return argc < 2 ? 2 : 1;
    struct Source {
        QString name;
        QImage image;
    };
    std::vector<Source> const sources{{"portrait", arguments->photo}, {"patches", MadePicture()}};
    std::vector<Brisken::Bench::SheetPicture> sheet;
    int failures = 0;
    for (auto const& source : sources) {
        sheet.emplace_back(source.name + "-original", source.image);
        for (auto const& c : Cases(source.image.width(), source.image.height())) {
            QString const effect = QString::fromStdString(c.name);
            // The two names reverse the order of the parts: "portrait-BlackWhite-default" and
            // "BlackWhite-default-portrait". With the effect first, sorted names put both sources
            // of a case side by side.
            bool const rendered = Brisken::Bench::AddRendered(sheet, source.name + "-" + effect,
                                                              effect + "-" + source.name, arguments->folder, [&] {
                                                                  return Brisken::Bench::ImageOf(
                                                                      Run(c, Brisken::Bench::FrameOf(source.image)));
                                                              });
            // A failed case is only counted, so the remaining effects are still rendered and the
            // sheet is still saved.
            failures += rendered ? 0 : 1;
        }
    }
    Brisken::Bench::SaveContactSheet(sheet, 8, arguments->folder);
    return failures == 0 ? 0 : 1;
}
