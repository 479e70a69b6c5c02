/*
 * Mirrors frames, turns them by quarter turns and converts their pixel format, and registers these
 * effects together with the resizer and the layer effects. Each effect does its work in Work,
 * which receives the frame by reference: it returns early when there is nothing to do and
 * otherwise puts the resulting frame in its place. Flip and Transpose go plane by plane and treat
 * a palette and any planes beyond the format's own separately. The Create functions hand each
 * effect the frame factory from which its results come.
 */
#include "Zandry/GenericEffects.h"
#include "Zandry/PlaneMat.h"

#include "Zandry/FrameLayerEffects.h"

#include "Zandry/LayerEffects.h"
#include "Zandry/OneInputEffect.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/Resizer.h"
#include "Zandry/SettingsColorspaceConverter.h"
#include "Zandry/SettingsEffectFlip.h"
#include "Zandry/SettingsEffectTranspose.h"
#include "Zandry/SettingsResizer.h"

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Wrap;

// Plane 1 of a palette format is a colour table, not picture content. Mirroring or turning it
// would give the pixel indices other colours, so both effects copy it as it is.
bool IsPalettePlane(PixFmtDescription const& d, std::size_t index)
{
    return d.hasPalette && index == 1;
}

class Flip final : public OneInputEffect<SettingsEffectFlip> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        if (!frame || (!m_settings.horizontal && !m_settings.vertical))
            return;
        // OpenCV's codes: 1 swaps left and right, 0 swaps top and bottom, and a negative one does
        // both.
        int const code = m_settings.horizontal && m_settings.vertical ? -1 : m_settings.horizontal ? 1 : 0;
        auto const* d = PixFmtDescription::Find(frame->GetPixelFormat());
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), frame->GetFrameInfo());
        SP<IDataVideo const> source(frame);
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
            // A plane beyond the format's own count is first set on the result, so that there is a
            // plane i to wrap; the mirrored pixels are then written to it.
            if (i >= static_cast<std::size_t>(d->planeCount))
                result->SetExtraPlane(i, source->GetPlane(i));
            auto target = Wrap(result->GetPlane(i));
            if (IsPalettePlane(*d, i))
                Wrap(source->GetPlane(i)).copyTo(target);
            else
                cv::flip(Wrap(source->GetPlane(i)), target, code);
        }
        frame = result;
    }
};

// Turns clockwise for positive angles, always into a new frame.
class Transpose final : public OneInputEffect<SettingsEffectTranspose> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        // Brings any angle into 0..359. The inner remainder keeps the sign in C++, so -90 becomes
        // 270, while 450 becomes 90 and 720 becomes 0.
        int const angle = ((m_settings.angle % 360) + 360) % 360;
        if (!frame || angle == 0)
            return;
        if (angle % 90 != 0)
            VELMORA_THROW(ProcException, "A transpose turns by quarter turns only");
        auto const* d = PixFmtDescription::Find(frame->GetPixelFormat());
        bool const quarter = angle != 180;
        // A quarter turn swaps the chroma's horizontal and vertical subsampling. With chroma
        // halved only across, the turned planes would be halved only downwards, which the same
        // format cannot hold. A half turn has no such limit.
        if (quarter && d->log2ChromaW != d->log2ChromaH)
            VELMORA_THROW(ProcException, std::string("A quarter turn of a frame in ") + d->name + " is not supported");
        auto info = frame->GetFrameInfo();
        // 1920x1080 with pixel aspect 4:3 becomes 1080x1920 with 3:4; a half turn keeps both.
        if (quarter) {
            std::swap(info.width, info.height);
            std::swap(info.aspectNumerator, info.aspectDenominator);
        }
        auto result = m_frames->CreateFrame(frame->GetPixelFormat(), info);
        SP<IDataVideo const> source(frame);
        // Only 90, 180 and 270 get this far, and 270 clockwise is one quarter turn
        // counter-clockwise.
        int const rotateCode = angle == 90    ? cv::ROTATE_90_CLOCKWISE
                               : angle == 180 ? cv::ROTATE_180
                                              : cv::ROTATE_90_COUNTERCLOCKWISE;
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
            bool const extra = i >= static_cast<std::size_t>(d->planeCount);
            if (IsPalettePlane(*d, i)) {
                Wrap(source->GetPlane(i)).copyTo(Wrap(result->GetPlane(i)));
                continue;
            }
            // The turned plane may have other dimensions than its source, so it is built in a
            // matrix of its own first.
            cv::Mat turned;
            cv::rotate(Wrap(source->GetPlane(i)), turned, rotateCode);
            if (extra) {
                // Describes the plane by its size after the turn: a one-byte plane of 640x480
                // becomes 640 rows of 480 bytes.
                PlaneConst view{turned.data, static_cast<std::ptrdiff_t>(turned.step),
                                turned.cols * static_cast<int>(turned.elemSize()), turned.rows,
                                static_cast<int>(turned.elemSize())};
                result->SetExtraPlane(i, view);
                continue;
            }
            turned.copyTo(Wrap(result->GetPlane(i)));
        }
        frame = result;
    }
};

// Brings a frame into one of the accepted formats; an empty list accepts every format.
class ColorspaceConverter final : public OneInputEffect<SettingsColorspaceConverter> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        auto const& formats = m_settings.formats;
        if (!frame || formats.empty())
            return;
        // Any listed format will do, whatever its place: with RGB24 and RGBA listed, an RGBA frame
        // stays as it is.
        if (std::find(formats.begin(), formats.end(), frame->GetPixelFormat()) != formats.end())
            return;
        auto const target = Target(frame->GetPixelFormat());
        Color const pad(m_settings.padRed, m_settings.padGreen, m_settings.padBlue);
        frame = ConvertPixelFormat(SP<IDataVideo const>(frame), target, pad, *m_frames);
    }

    PixFmt Target(PixFmt source) const { return ConversionTarget(m_settings.formats, m_settings.keepAlpha, source); }
};

} // namespace

// The creators share the signature the registrar expects; the effect factory stays unused because
// these effects build on no others.
SP<IOneInputEffectVideo> CreateFlip(SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames)
{
    return SP<IOneInputEffectVideo>(new Flip(frames));
}

SP<IOneInputEffectVideo> CreateTranspose(SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames)
{
    return SP<IOneInputEffectVideo>(new Transpose(frames));
}

SP<IOneInputEffectVideo> CreateColorspaceConverter(SP<IEffectFactory const> const&,
                                                   SP<IFactoryDataVideo const> const& frames)
{
    return SP<IOneInputEffectVideo>(new ColorspaceConverter(frames));
}

void RegisterGenericEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(&SettingsEffectFlip::CLASS_ID, ImplNames::DEFAULT, &CreateFlip, nullptr);
    registrar.RegisterOneInput(&SettingsEffectTranspose::CLASS_ID, ImplNames::DEFAULT, &CreateTranspose, nullptr);
    registrar.RegisterOneInput(&SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, &CreateColorspaceConverter,
                               nullptr);
    registrar.RegisterOneInput(&SettingsResizer::CLASS_ID, ImplNames::DEFAULT, &CreateResizer, nullptr);
    RegisterLayerEffects(registrar);
    // Adds the pad, the noise, the smart blur and the rotation, also under the default name.
    RegisterFrameLayerEffects(registrar);
}

} // namespace Kelvor::Proc
