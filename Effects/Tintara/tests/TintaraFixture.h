#pragma once

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
#include "Fetchwell/ToneLayerEffects.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IEffectFactory.h"
#include "Trivane/IFactoryDataVideo.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kelvor::Proc::Testing {

// The process core with the plug-in loaded as the program loads it, and the tone layer effects.
inline SP<IEffectFactory const> Effects()
{
    static bool const loaded = [] {
        auto& core = Core::CoreManager::Instance();
        RegisterToneLayerEffects(core.GetEffectRegistrar());
        core.LoadPlugin(TINTARA_PLUGIN);
        return true;
    }();
    static_cast<void>(loaded);
    return Core::CoreManager::Instance().GetEffectFactory();
}

inline SP<IOneInputEffectVideo> OneInput(std::string const& classId,
                                         std::string const& implementation = ImplNames::KELVOR)
{
    return Effects()->CreateOneInput(classId, implementation, SP<IFactoryDataVideo const>());
}

inline SP<ITwoInputEffectVideo> TwoInput(std::string const& classId,
                                         std::string const& implementation = ImplNames::KELVOR)
{
    return Effects()->CreateTwoInput(classId, implementation, SP<IFactoryDataVideo const>());
}

// A frame of the format whose plane 0 holds the given bytes, row after row (width counted in pixels).
inline SP<IDataVideo> PackedFrame(PixFmt format, int width, int height, std::vector<std::uint8_t> const& bytes)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(width);
    info.height = static_cast<std::uint32_t>(height);
    auto frame = IFactoryDataVideo::Default()->CreateFrame(format, info);
    auto plane = frame->GetPlane(0);
    std::size_t k = 0;
    for (int y = 0; y < plane.rows; ++y)
        for (int x = 0; x < plane.rowBytes && k < bytes.size(); ++x)
            plane.data[y * plane.stride + x] = bytes[k++];
    return frame;
}

// python3-skimage's folder of sample photos.
inline QString const SKIMAGE = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");

// A photo of python3-skimage's data folder as a frame of three bytes a pixel, red first, optionally scaled;
// empty when it cannot be read.
inline SP<IDataVideo> SkimagePhoto(QString const& name, int scale = 1)
{
    QImage image(SKIMAGE + name);
    if (image.isNull())
        return {};
    if (scale != 1)
        image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_RGB888);
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(image.width());
    info.height = static_cast<std::uint32_t>(image.height());
    auto frame = IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + plane.rowBytes, plane.data + y * plane.stride);
    return frame;
}

// The bytes of plane `index`, row after row.
inline std::vector<std::uint8_t> PlaneBytes(SP<IDataVideo const> const& frame, std::size_t index = 0)
{
    auto const plane = frame->GetPlane(index);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < plane.rows; ++y)
        bytes.insert(bytes.end(), plane.data + y * plane.stride, plane.data + y * plane.stride + plane.rowBytes);
    return bytes;
}

inline std::vector<std::uint8_t> PlaneBytes(SP<IDataVideo> const& frame, std::size_t index = 0)
{
    return PlaneBytes(SP<IDataVideo const>(frame), index);
}

inline std::uint64_t CallCount(IEffect const& effect)
{
    return static_cast<std::uint64_t>(effect.GetStatistic()["count"].GetInt64());
}

} // namespace Kelvor::Proc::Testing
