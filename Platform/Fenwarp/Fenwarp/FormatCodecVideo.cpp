/*
 * Stores a video stream's description as text values in a property tree and reads them back as
 * numbers. The codec id accessors work through the virtual GetProperties, so they serve any
 * IFormatCodec, while the video fields go through the private Read, which supplies a default for a
 * missing tag. Create is the way to get an object, since the implementing class is local to this
 * file.
 */
#include "Fenwarp/IFormatCodecVideo.h"

namespace Kelvor::Conf {

const std::string IFormatCodec::TAG_CODEC_ID = "codec_id";
const std::string IFormatCodec::CODEC_ID_NONE = "NONE";
const std::string IFormatCodecVideo::TAG_WIDTH = "width";
const std::string IFormatCodecVideo::TAG_HEIGHT = "height";
const std::string IFormatCodecVideo::TAG_ASPECT_NUM = "aspect_num";
const std::string IFormatCodecVideo::TAG_ASPECT_DEN = "aspect_den";
const std::string IFormatCodecVideo::TAG_PIXEL_FORMAT = "pixel_format";
const std::string IFormatCodecVideo::TAG_DPI_X = "dpi_x";
const std::string IFormatCodecVideo::TAG_DPI_Y = "dpi_y";

// A tree without the tag reads the same as one that says NONE.
std::string IFormatCodec::GetCodecId() const
{
    auto const* child = GetProperties().FindChild(TAG_CODEC_ID);
    return child ? child->GetString() : CODEC_ID_NONE;
}

void IFormatCodec::SetCodecId(std::string const& codecId)
{
    GetProperties()[TAG_CODEC_ID] = codecId;
}

namespace {

class FormatCodecVideo final : public RefCounted<IFormatCodecVideo> {
public:
    FormatCodecVideo() : m_properties("format") { m_properties[TAG_CODEC_ID] = CODEC_ID_NONE; }

    Core::Property& GetProperties() override { return m_properties; }
    Core::Property const& GetProperties() const override { return m_properties; }

    SP<IFormatCodecVideo> Clone() const override
    {
        SP<FormatCodecVideo> copy(new FormatCodecVideo);
        // Assigning the whole tree also carries over tags that have no accessor here, such as the
        // resolution.
        copy->m_properties = m_properties;
        return copy;
    }

    // Touches only these four tags; codec id and pixel format keep their values. The ratio is
    // stored as given, so 2:2 is not reduced to 1:1.
    void InitByPixelAspect(std::uint32_t width, std::uint32_t height, std::uint32_t aspectNumerator,
                           std::uint32_t aspectDenominator) override
    {
        m_properties[TAG_WIDTH] = std::to_string(width);
        m_properties[TAG_HEIGHT] = std::to_string(height);
        m_properties[TAG_ASPECT_NUM] = std::to_string(aspectNumerator);
        m_properties[TAG_ASPECT_DEN] = std::to_string(aspectDenominator);
    }

    // Before InitByPixelAspect the fallbacks give 0 x 0 with aspect 1:1, equal to a default
    // FrameInfo.
    FrameInfo GetFrameInfo() const override
    {
        FrameInfo info;
        info.width = Read(TAG_WIDTH, 0);
        info.height = Read(TAG_HEIGHT, 0);
        info.aspectNumerator = Read(TAG_ASPECT_NUM, 1);
        info.aspectDenominator = Read(TAG_ASPECT_DEN, 1);
        return info;
    }

    PixFmt GetPixelFormat() const override { return static_cast<PixFmt>(Read(TAG_PIXEL_FORMAT, PIX_FMT_NONE)); }
    // The enum's number is stored, not its name: PIX_FMT_RGB24 becomes "2". Renumbering PixFmt
    // would change the meaning of stored trees.
    void SetPixelFormat(PixFmt format) override { m_properties[TAG_PIXEL_FORMAT] = std::to_string(format); }

private:
    std::int64_t Read(std::string const& tag, std::int64_t fallback) const
    {
        auto const* child = m_properties.FindChild(tag);
        return child ? child->GetInt64() : fallback;
    }

    Core::Property m_properties;
};

} // namespace

SP<IFormatCodecVideo> IFormatCodecVideo::Create()
{
    return SP<IFormatCodecVideo>(new FormatCodecVideo);
}

} // namespace Kelvor::Conf
