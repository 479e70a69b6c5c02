#pragma once

#include "Fetchwell/ToneLayerEffects.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"

#include <QImage>

namespace Kelvor::Brisken::Bench {

// Loads the tone effect plug-in as the program does.
inline SP<Proc::IEffectFactory const> ToneEffects()
{
    static bool const loaded = [] {
        auto& core = Core::CoreManager::Instance();
        Proc::RegisterToneLayerEffects(core.GetEffectRegistrar());
        core.LoadPlugin(TINTARA_PLUGIN);
        return true;
    }();
    static_cast<void>(loaded);
    return Core::CoreManager::Instance().GetEffectFactory();
}

// A frame of three bytes a pixel, red first, with the pixels of the image.
inline SP<Proc::IDataVideo> FrameOf(QImage const& source)
{
    QImage const image = source.convertToFormat(QImage::Format_RGB888);
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(image.width());
    info.height = static_cast<std::uint32_t>(image.height());
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + plane.rowBytes, plane.data + y * plane.stride);
    return frame;
}

// The image of a frame of three bytes a pixel, red first.
inline QImage ImageOf(SP<Proc::IDataVideo const> const& frame)
{
    auto const info = frame->GetFrameInfo();
    QImage image(static_cast<int>(info.width), static_cast<int>(info.height), QImage::Format_RGB888);
    auto const plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        std::copy(plane.data + y * plane.stride, plane.data + y * plane.stride + plane.rowBytes, image.scanLine(y));
    return image;
}

} // namespace Kelvor::Brisken::Bench
