#pragma once

#include "Fenwarp/FrameInfo.h"
#include "Fenwarp/IFormatCodec.h"
#include "Fenwarp/PixFmt.h"

namespace Kelvor::Conf {

// The description of a video (image) stream: frame size, pixel aspect, pixel format, resolution.
class IFormatCodecVideo : public IFormatCodec {
public:
    static const std::string TAG_WIDTH;
    static const std::string TAG_HEIGHT;
    static const std::string TAG_ASPECT_NUM;
    static const std::string TAG_ASPECT_DEN;
    static const std::string TAG_PIXEL_FORMAT;
    static const std::string TAG_DPI_X;
    static const std::string TAG_DPI_Y;

    // A new description with no codec, an empty frame and no resolution.
    static SP<IFormatCodecVideo> Create();

    virtual SP<IFormatCodecVideo> Clone() const = 0;
    virtual void InitByPixelAspect(std::uint32_t width, std::uint32_t height, std::uint32_t aspectNumerator,
                                   std::uint32_t aspectDenominator) = 0;
    virtual FrameInfo GetFrameInfo() const = 0;
    virtual PixFmt GetPixelFormat() const = 0;
    virtual void SetPixelFormat(PixFmt format) = 0;
};

} // namespace Kelvor::Conf
