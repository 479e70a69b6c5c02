/*
 * Reads one image into a video frame, with a shared base and two ways to decode. Work opens a
 * stream on the blob or the path, hands it to the derived Decode and keeps the frame it gets back.
 * UpdateFormatCodec describes that kept frame, so it has a size and codec to tell only after Work
 * has run. The registration binds both decoders to the same class ID, and the implementation name
 * picks between them.
 */
#include "Fetchwell/VideoIOEffects.h"

#include "Hastrel/CoreManager.h"
#include "Hastrel/ImageDecoders.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectVideoIO.h"
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectVideoIO.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/OneInputEffect.h"

namespace Kelvor::Proc {
namespace {

class VideoIOBase : public OneInputEffect<SettingsEffectVideoIO, IEffectVideoIO> {
public:
    using OneInputEffect::OneInputEffect;

    void SetMetadata(SP<IImageMetadata> const& metadata) override { m_metadata = metadata; }
    void SetBlob(SP<IBlob const> const& blob) override { m_blob = blob; }

    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) override
    {
        if (!format)
            format = Conf::IFormatCodecVideo::Create();
        // Before the first read the caller still gets a format object, but one with no size, pixel
        // format or codec filled in.
        if (!m_output)
            return;
        auto const info = m_output->GetFrameInfo();
        format->InitByPixelAspect(info.width, info.height, info.aspectNumerator, info.aspectDenominator);
        format->SetPixelFormat(m_output->GetPixelFormat());
        format->SetCodecId(m_codec);
    }

protected:
    void Work(SP<IDataVideo>& frame) override
    {
        if (m_settings.operation != SettingsEffectVideoIO::Read)
            VELMORA_THROW(ProcException, "The image effect only reads images");
        // A blob wins over the path: string1 is read only when no blob was set.
        auto stream = m_blob ? Media::OpenStreamMemory(m_blob, Media::MediaTypeVideo)
                             : Media::OpenStreamRaw(ioPath(m_settings.string1), Media::MediaTypeVideo);
        frame = Decode(*stream);
        m_output = frame;
    }

    // An implementation must also set m_codec, since UpdateFormatCodec reports it beside the
    // frame.
    virtual SP<IDataVideo> Decode(Media::IStreamRaw& stream) = 0;

    SP<IImageMetadata> m_metadata;
    SP<IBlob const> m_blob;
    SP<IDataVideo> m_output;
    std::string m_codec = Conf::IFormatCodec::CODEC_ID_NONE;
};

class VideoIODefault final : public VideoIOBase {
public:
    using VideoIOBase::VideoIOBase;

private:
    SP<IDataVideo> Decode(Media::IStreamRaw& stream) override
    {
        auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(SP<Media::IStreamRaw>(&stream));
        // The empty format asks for no particular size; a caller that wants a reduced picture
        // would pass one here, before the plain Prepare.
        decoder->Prepare(0, SP<Conf::IFormatCodecVideo const>());
        decoder->Prepare();
        auto frame = decoder->ReadFrame();
        m_codec = decoder->GetFormat()->GetCodecId();
        return frame;
    }
};

class VideoIORaw final : public VideoIOBase {
public:
    using VideoIOBase::VideoIOBase;

private:
    SP<IDataVideo> Decode(Media::IStreamRaw& stream) override
    {
        std::string const what = stream.GetPath().empty() ? "RAW image in memory" : stream.GetPath().utf8string();
        m_codec = "RAW";
        // A stream with no path, as for an image in memory, is decoded from its bytes instead.
        if (!stream.GetPath().empty())
            return Media::DecodeRawFile(stream.GetPath().utf8string(), Media::WantedSize{}, what, *m_frames);
        return Media::DecodeRaw(stream.GetBytes(), Media::WantedSize{}, what, *m_frames);
    }
};

} // namespace

void RegisterVideoIOEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(
        &SettingsEffectVideoIO::CLASS_ID, ImplNames::DEFAULT,
        [](SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames) {
            return SP<IOneInputEffectVideo>(new VideoIODefault(frames));
        },
        nullptr);
    registrar.RegisterOneInput(
        &SettingsEffectVideoIO::CLASS_ID, ImplPhotoNames::RAW,
        [](SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames) {
            return SP<IOneInputEffectVideo>(new VideoIORaw(frames));
        },
        nullptr);
}

} // namespace Kelvor::Proc
