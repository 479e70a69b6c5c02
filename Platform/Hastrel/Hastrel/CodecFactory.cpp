/*
 * Pairs each raw stream with a decoder object that passes the stream to the decode function
 * matching its container. The two Prepare calls only store state: one the size and pixel format
 * the caller wants, the other a copy of the stream's format. ReadFrame does the decoding and then
 * replaces the stored format with one describing the frame it made, so GetFormat can answer
 * differently before and after it. No lock guards this state.
 */
#include "Hastrel/CodecFactory.h"

#include "Hastrel/ImageDecoders.h"

#include "Velmora/Exception.h"

#include "AmbrelInt/FormatHelper.h"
#include "Trivane/IFactoryDataVideo.h"

namespace Kelvor::Media {
namespace {

using Ambrel::FormatHelper;

std::string NameOf(IStreamRaw const& stream)
{
    // The decoders put this name in front of their error texts, so a stream without a path needs
    // one too.
    return stream.GetPath().empty() ? std::string("image in memory") : stream.GetPath().utf8string();
}

class ImageDecoder final : public RefCounted<IDecoderVideo> {
public:
    // NameOf reads the member, as the parameter of the same stream has been moved from by then;
    // m_stream must therefore stay declared before m_what.
    ImageDecoder(SP<IStreamRaw> stream, SP<Proc::IFactoryDataVideo const> frames)
        : m_stream(std::move(stream)), m_frames(std::move(frames)), m_what(NameOf(*m_stream))
    {}

    void Prepare(int, SP<Conf::IFormatCodecVideo const> const& wanted) override
    {
        // Resetting first lets a later call with a null `wanted` drop the earlier wish.
        m_wanted = WantedSize{};
        if (wanted) {
            auto const info = wanted->GetFrameInfo();
            m_wanted = WantedSize{info.width, info.height, wanted->GetPixelFormat()};
        }
    }

    void Prepare() override
    {
        auto header = SP<Conf::IFormatCodecVideo const>(
            dynamic_cast<Conf::IFormatCodecVideo const*>(m_stream->GetFormat().get()));
        // Each decoder checks the size it is about to hold against the decode budget itself, from the
        // header as its library reads it (bit depth included).
        if (header)
            m_format = header->Clone();
    }

    SP<Proc::IDataVideo> ReadFrame() override
    {
        auto const& container = m_stream->GetContainer();
        SP<Proc::IDataVideo> frame;
        // LibRaw reads a RAW file itself, a part at a time, rather than from the whole file in memory.
        if (container == FormatHelper::FORMAT_RAW && !m_stream->GetPath().empty())
            return Described(DecodeRawFile(m_stream->GetPath().utf8string(), m_wanted, m_what, *m_frames));
        // Asked for only after the RAW file branch has returned, so that branch never requests the
        // whole file.
        auto const& bytes = m_stream->GetBytes();
        if (container == FormatHelper::FORMAT_JPEG)
            frame = DecodeJpeg(bytes, m_wanted, m_what, *m_frames);
        else if (container == FormatHelper::FORMAT_HEIF)
            frame = DecodeHeif(bytes, m_wanted, m_what, *m_frames);
        else if (container == FormatHelper::FORMAT_RAW)
            frame = DecodeRaw(bytes, m_wanted, m_what, *m_frames);
        else
            frame = DecodeWithQt(bytes, m_wanted, m_what, *m_frames);
        return Described(frame);
    }

    SP<Conf::IFormatCodecVideo const> GetFormat() const override
    {
        if (m_format)
            return m_format;
        return SP<Conf::IFormatCodecVideo const>(
            dynamic_cast<Conf::IFormatCodecVideo const*>(m_stream->GetFormat().get()));
    }

private:
    // Describes the decoded frame in the format handed out afterwards.
    SP<Proc::IDataVideo> Described(SP<Proc::IDataVideo> frame)
    {
        // A fresh object is filled in, since GetFormat may have handed out the old one. With 1000
        // x 750 wanted, a 4000 x 3000 JPEG that fits the budget is decoded at 1/4, and the format
        // then says 1000 x 750.
        auto format = m_format ? m_format->Clone() : Conf::IFormatCodecVideo::Create();
        auto const info = frame->GetFrameInfo();
        format->InitByPixelAspect(info.width, info.height, info.aspectNumerator, info.aspectDenominator);
        format->SetPixelFormat(frame->GetPixelFormat());
        m_format = format;
        return frame;
    }

    SP<IStreamRaw> m_stream;
    SP<Proc::IFactoryDataVideo const> m_frames;
    std::string m_what;
    WantedSize m_wanted;
    SP<Conf::IFormatCodecVideo> m_format;
};

} // namespace

SP<CodecFactory> CodecFactory::Create(SP<Proc::IFactoryDataVideo const> frames)
{
    return SP<CodecFactory>(new CodecFactory(std::move(frames)));
}

CodecFactory::CodecFactory(SP<Proc::IFactoryDataVideo const> frames) : m_frames(std::move(frames))
{}

SP<IDecoderVideo> CodecFactory::CreateDecoder(SP<IStreamRaw> const& stream) const
{
    // ImageDecoder's constructor dereferences the stream, so null has to be stopped here.
    if (!stream)
        VELMORA_THROW(Core::CoreException, "No stream to decode");
    return SP<IDecoderVideo>(new ImageDecoder(stream, m_frames ? m_frames : Proc::IFactoryDataVideo::Default()));
}

} // namespace Kelvor::Media
