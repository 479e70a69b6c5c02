/*
 * Loads one picture from a file, a blob or a frame already at hand, and returns it upright. For a
 * file, a list of decoders is tried in turn until one gives a frame; each failure is logged, and
 * the first reason is kept per thread for the exception thrown when all have failed. That
 * exception is also remembered for the path, so a later load rethrows it instead of decoding
 * again. A frame loaded by path is completed with a codec, converted if a converter is set, and
 * only then turned by its EXIF orientation. Frame size queries read the stream's header first and
 * fall back to a full load.
 */
#include "Fetchwell/Fetchwell.h"
#include "Fetchwell/ToneLayerEffects.h"
#include "Fetchwell/VideoIOEffects.h"

#include "AmbrelInt/FormatHelper.h"
#include "AmbrelInt/IFrameLoader.h"
#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectVideoIO.h"
#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IEffectVideoIO.h"
#include "Wendrik/DecodeLimits.h"
#include "Wendrik/FailedDecodes.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/SettingsEffectFlip.h"
#include "Zandry/SettingsEffectTranspose.h"

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <utility>

namespace Kelvor::Ambrel {
namespace {

// Key under which a failure is both remembered and recalled in Decode; the two calls must use the
// same one, or a remembered failure is not found.
char const* const FULL_DECODE = "full";

std::string LoadFailureText(ioPath const& path)
{
    return "Cannot load frame from \"" + path.utf8string() + "\"";
}

// The project's own exceptions give their description, with a fixed text when it is empty; any
// other exception gives what().
std::string ReasonOf(std::exception const& e)
{
    if (auto const* ours = dynamic_cast<Exception const*>(&e)) {
        auto description = GetDescription(*ours);
        return description.empty() ? "Unknown io error" : description;
    }
    return e.what();
}

// The first reason a decoder of this thread gave for refusing the file of the load in progress, and
// the image's size when that decoder refused it only for its size.
thread_local std::string t_firstFailure;
thread_local std::optional<Media::RefusedSize> t_firstRefusedSize;

// Logs every failure but stores just the first non-empty reason. The size is stored together with
// that reason, so a size refused by a later decoder is logged without being kept and cannot be
// paired with another decoder's reason.
void LogCandidateFailure(ioPath const& path, std::string const& reason, Media::RefusedSize const* size = nullptr)
{
    LOG(WARNING) << path.utf8string() << ": " << reason;
    if (!t_firstFailure.empty())
        return;
    t_firstFailure = reason;
    if (size)
        t_firstRefusedSize = *size;
}

// The failure as thrown, with the refused size when there is one.
template <class E>
E WithRefusedSize(E failure, std::optional<Media::RefusedSize> const& size)
{
    // The tag is left off when there is no size, so a handler that asks for it gets a null pointer
    // and not a made-up size.
    if (size)
        failure << Media::TagRefusedSize(*size);
    return failure;
}

// Removes every dot, not just the leading one: ".jpg" becomes "jpg".
std::string StripDots(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, and a plain char of a UTF-8
    // name may be negative, hence the cast to unsigned char.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The effects are registered on first use, before the factory is fetched. The static initialiser
// runs once even when several threads arrive together; if it throws, the next call tries again.
Proc::IEffectFactory const& Effects()
{
    static auto const factory = [] {
        auto& core = Core::CoreManager::Instance();
        Proc::RegisterVideoIOEffects(core.GetEffectRegistrar());
        Proc::RegisterToneLayerEffects(core.GetEffectRegistrar());
        return core.GetEffectFactory();
    }();
    return *factory;
}

// Runs one effect in its default implementation. The frame is passed by reference, so the caller's
// pointer may refer to another frame afterwards.
void Apply(Proc::Settings const& settings, SP<Proc::IDataVideo>& frame)
{
    auto effect =
        Effects().CreateOneInput(settings.GetClassId(), Proc::ImplNames::DEFAULT, SP<Proc::IFactoryDataVideo const>());
    effect->SetSettings(settings);
    effect->Process(frame);
}

// Returns 0, meaning nothing to turn, when there is no metadata, no orientation entry, or a text
// that std::stoi cannot read.
int GetOrientation(SP<Proc::IImageMetadata> const& metadata)
{
    if (!metadata)
        return 0;
    auto const entry = metadata->Get(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                     Proc::IImageMetadata::TAG_ORIENTATION);
    if (Proc::IImageMetadata::IsAbsent(entry))
        return 0;
    try {
        return std::stoi(Proc::IImageMetadata::TextOf(entry));
    } catch (...) {
        return 0;
    }
}

// The pointer is borrowed from `format` and valid only while that is held; it is null for a null
// format or one that is not video.
Conf::IFormatCodecVideo const* AsVideo(SP<Conf::IFormatCodec const> const& format)
{
    return dynamic_cast<Conf::IFormatCodecVideo const*>(format.get());
}

// libheif applies the container's turn while it decodes; the EXIF orientation of such a photo
// repeats that turn and must not be applied again.
bool TurnedWhileDecoding(Conf::IFormatCodec const* format)
{
    auto const heif = FormatHelper::GetFormatDescription(FormatHelper::FORMAT_HEIF, true);
    return format && format->GetCodecId() == heif.codecId;
}

// The orientation still to apply to a frame that the decoder described with `format`.
int PendingOrientation(Conf::IFormatCodec const* format, SP<Proc::IImageMetadata> const& metadata)
{
    return TurnedWhileDecoding(format) ? 0 : GetOrientation(metadata);
}

// The eight EXIF orientations are made of at most one flip followed by one turn. Values 0 and 1,
// and unknown ones, leave the frame as it is.
void PrepareOrientation(Core::PerformanceTimer&, SP<Proc::IDataVideo>& frame, Conf::IFormatCodec const* format,
                        SP<Proc::IImageMetadata> const& metadata)
{
    VLOG(30) << "Trying to check orientation";
    int const orientation = PendingOrientation(format, metadata);
    Proc::SettingsEffectFlip flip(false, false);
    Proc::SettingsEffectTranspose transpose(0);
    switch (orientation) {
    case 2:
        flip = Proc::SettingsEffectFlip(true, false);
        break;
    case 3:
        transpose.AddAngle90();
        transpose.AddAngle90();
        break;
    case 4:
        flip = Proc::SettingsEffectFlip(false, true);
        break;
    case 5:
        // The flip takes pixel (x, y) of a picture of height H to (x, H-1-y), and the clockwise
        // quarter turn then takes it to (y, x), the mirror on the main diagonal that orientation 5
        // asks for.
        flip = Proc::SettingsEffectFlip(false, true);
        transpose.AddAngle90();
        break;
    case 6:
        transpose.AddAngle90();
        break;
    case 7:
        flip = Proc::SettingsEffectFlip(false, true);
        transpose.SubAngle90();
        break;
    case 8:
        transpose.SubAngle90();
        break;
    default:
        break;
    }
    // The flip must come before the turn: for orientation 5, turning first would mirror on the
    // other diagonal, which is the result for 7.
    if (flip.horizontal || flip.vertical)
        Apply(flip, frame);
    if (transpose.GetAngle() != 0)
        Apply(transpose, frame);
}

// Copies the decoder's DPI values into the EXIF block. `metadata` is used without a null check, so
// the caller must test it, as LoadFrame does.
void PrepareResolution(SP<Conf::IFormatCodecVideo const>& format, SP<Proc::IImageMetadata> const& metadata)
{
    if (!format)
        return;
    auto const& properties = format->GetProperties();
    bool written = false;
    for (auto const& [dpiTag, metadataTag] :
         {std::pair{Conf::IFormatCodecVideo::TAG_DPI_X, Proc::IImageMetadata::TAG_XRESOLUTION},
          std::pair{Conf::IFormatCodecVideo::TAG_DPI_Y, Proc::IImageMetadata::TAG_YRESOLUTION}}) {
        auto const* dpi = properties.FindChild(dpiTag);
        if (!dpi)
            continue;
        // EXIF stores resolutions as fractions, so 300 DPI is written as "300/1".
        metadata->Set(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, metadataTag,
                      std::to_string(dpi->GetInt64()) + "/1");
        written = true;
    }
    // The unit is set only along with a value written here; otherwise a resolution already in the
    // metadata could end up with the wrong unit.
    if (written)
        metadata->Set(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                      Proc::IImageMetadata::TAG_RESOLUTION_UOM, Proc::IImageMetadata::VAL_RESOLUTION_UOM_PPI);
}

// Runs one decoding attempt and turns any exception into a null frame, which lets Decode go on to
// the next candidate. A null frame returned by `load` itself passes through with no reason
// recorded.
template <class F>
SP<Proc::IDataVideo> Guarded(ioPath const& path, F&& load)
{
    try {
        return load();
    } catch (std::exception const& e) {
        // The size travels as a boost tag, so the exception is cast across to boost::exception.
        // The tag's pointer lives only as long as the exception; LogCandidateFailure copies the
        // value.
        auto const* refused = dynamic_cast<boost::exception const*>(&e);
        LogCandidateFailure(path, ReasonOf(e),
                            refused ? boost::get_error_info<Media::TagRefusedSize>(*refused) : nullptr);
    } catch (...) {
        LogCandidateFailure(path, "Unknown io error");
    }
    return {};
}

// Orientations from 5 up include a quarter turn, so the sides change places: 4000 x 3000 with
// orientation 6 becomes 3000 x 4000. The pixel aspect is inverted for the same reason. Lower
// values keep the size.
Conf::FrameInfo Upright(Conf::FrameInfo info, int orientation)
{
    if (orientation >= 5) {
        std::swap(info.width, info.height);
        std::swap(info.aspectNumerator, info.aspectDenominator);
    }
    return info;
}

// A frame handed in has no known codec; CODEC_ID_NONE lets CompleteCodec fill one in from the
// path's extension.
SP<Conf::IFormatCodecVideo const> DescribeGivenFrame(Proc::IDataVideo const& frame)
{
    auto made = Conf::IFormatCodecVideo::Create();
    made->SetCodecId(Conf::IFormatCodec::CODEC_ID_NONE);
    auto const info = frame.GetFrameInfo();
    made->InitByPixelAspect(info.width, info.height, info.aspectNumerator, info.aspectDenominator);
    return made;
}

// A camera RAW name asks for the RAW implementation first; every other name for the stream decoder.
std::string PreferredImplementation(ioPath const& path)
{
    // The extension is brought to the form of the list it is compared with: ".CR2" becomes "cr2".
    auto const extension = Lower(StripDots(path.extension().utf8string()));
    auto const raw = FormatHelper::GetFormatDescription(FormatHelper::FORMAT_RAW, true).extensions;
    bool const isRaw = std::find(raw.begin(), raw.end(), extension) != raw.end();
    return isRaw ? Proc::ImplPhotoNames::RAW : Proc::ImplNames::FFMPEG;
}

// Rotating keeps the order of the others: A, B, C with C asked for becomes C, A, B. Only the first
// candidate of that name moves, and an unknown name changes nothing.
template <class Candidates>
void MoveToFront(Candidates& candidates, std::string const& name)
{
    auto first = std::find_if(candidates.begin(), candidates.end(), [&](auto const& c) { return c.name == name; });
    if (first != candidates.end())
        std::rotate(candidates.begin(), first, first + 1);
}

// A format that names no codec gets the codec of the file's extension.
void CompleteCodec(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format)
{
    if (!format || format->GetCodecId() != Conf::IFormatCodec::CODEC_ID_NONE || !path.has_extension())
        return;
    auto const description =
        FormatHelper::GetFormatDescriptionForExtension(StripDots(path.extension().utf8string()), false);
    if (description.name.empty())
        return;
    // The format is shared and const, so a clone gets the codec and replaces the caller's pointer;
    // other holders of the old format see no change.
    auto clone = format->Clone();
    clone->SetCodecId(description.codecId);
    format = clone;
}

} // namespace

// Without target formats no converter is made, and frames then keep the pixel format they were
// decoded in.
Fetchwell::Fetchwell(Core::PerformanceTimer& timer, Proc::SettingsColorspaceConverter const& conversion)
    : m_timer(timer)
{
    if (conversion.formats.empty())
        return;
    m_converter = Effects().CreateOneInput(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT,
                                           SP<Proc::IFactoryDataVideo const>());
    m_converter->SetSettings(conversion);
}

Fetchwell::~Fetchwell() = default;

SP<Proc::IDataVideo> Fetchwell::LoadFrame(SP<Proc::IDataVideo> frame, ioPath const& path,
                                          SP<Conf::IFormatCodecVideo const>& format,
                                          SP<Proc::IImageMetadata> const& metadata) const
{
    try {
        auto result = LoadFrameImpl(frame, path, format, metadata);
        // Must follow LoadFrameImpl, which fills `format`: its codec tells whether the decoder has
        // already turned the picture.
        PrepareOrientation(m_timer, result, format.get(), metadata);
        if (metadata) {
            VLOG(30) << "Trying to check resolution";
            PrepareResolution(format, metadata);
        }
        return result;
    } catch (boost::exception const& e) {
        // Both pointers lead into the caught exception, so their values are copied into the new
        // one. A missing reason becomes an empty string, while a missing size stays absent.
        auto const* reason = boost::get_error_info<TagLoadReason>(e);
        auto const* size = boost::get_error_info<Media::TagRefusedSize>(e);
        BOOST_THROW_EXCEPTION(
            AddStack(WithRefusedSize(FetchwellException() << TagDescription(LoadFailureText(path))
                                                          << TagLoadReason(reason ? *reason : std::string()),
                                     size ? std::optional<Media::RefusedSize>(*size) : std::nullopt)));
    } catch (...) {
        BOOST_THROW_EXCEPTION(AddStack(FetchwellException() << TagDescription(LoadFailureText(path))));
    }
}

// Decodes from memory through the default image effect. The format argument is ignored, the
// converter is not applied, no failure is remembered, and exceptions reach the caller unwrapped.
SP<Proc::IDataVideo> Fetchwell::LoadFrame(SP<IBlob const> blob, SP<Conf::IFormatCodecVideo const>&,
                                          SP<Proc::IImageMetadata> const& metadata) const
{
    SP<Proc::IDataVideo> result;
    Proc::SettingsEffectVideoIO settings(Proc::SettingsEffectVideoIO::Read, std::string());
    auto effect = Effects().CreateOneInput(Proc::SettingsEffectVideoIO::CLASS_ID, Proc::ImplNames::DEFAULT,
                                           SP<Proc::IFactoryDataVideo const>());
    auto* io = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
    if (!io)
        BOOST_THROW_EXCEPTION(AddStack(AmbrelException() << TagDescription("The image effect cannot read images")));
    io->SetBlob(blob);
    io->SetSettings(settings);
    io->Process(result);
    // Without metadata there is no orientation to apply, so the description needed to judge it is
    // not made either.
    if (!metadata)
        return result;
    auto described = Conf::IFormatCodecVideo::Create();
    io->UpdateFormatCodec(described);
    PrepareOrientation(m_timer, result, described.get(), metadata);
    return result;
}

SP<Proc::IDataVideo> Fetchwell::LoadFrameImpl(SP<Proc::IDataVideo> frame, ioPath const& path,
                                              SP<Conf::IFormatCodecVideo const>& format,
                                              SP<Proc::IImageMetadata> const& metadata) const
{
    // A given frame is not decoded: the path then serves only for the codec and error texts, and
    // any format passed in is replaced.
    if (frame)
        format = DescribeGivenFrame(*frame);
    else
        frame = Decode(path, format, metadata);
    CompleteCodec(path, format);
    if (m_converter)
        m_converter->Process(frame);
    return frame;
}

// Lists the stream decoder first, then each registered image implementation. The loaders capture
// `this`, so they must not outlive the object; `name` is captured by copy because the loop
// variable is gone when they run.
std::vector<Fetchwell::Candidate> Fetchwell::MakeCandidates() const
{
    std::vector<Candidate> candidates;
    candidates.push_back({Proc::ImplNames::FFMPEG, [this](ioPath const& p, SP<Conf::IFormatCodecVideo const>& f,
                                                          SP<Proc::IImageMetadata>) { return LoadViaStream(p, f); }});
    for (auto const& name : Effects().GetImplementations(Proc::SettingsEffectVideoIO::CLASS_ID))
        candidates.push_back(
            {name, [this, name](ioPath const& p, SP<Conf::IFormatCodecVideo const>& f, SP<Proc::IImageMetadata> m) {
                 return LoadViaEffectIO(p, f, name, m);
             }});
    return candidates;
}

SP<Proc::IDataVideo> Fetchwell::Decode(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format,
                                       SP<Proc::IImageMetadata> const& metadata) const
{
    // A file that failed is decoded again only once it has changed.
    if (auto const known = Media::FailedDecodes::Recall(path, FULL_DECODE))
        boost::rethrow_exception(known);
    auto candidates = MakeCandidates();
    MoveToFront(candidates, PreferredImplementation(path));
    // An earlier load on this thread may have left a reason behind, for instance when a second
    // candidate succeeded after the first had failed.
    t_firstFailure.clear();
    t_firstRefusedSize.reset();
    for (auto const& candidate : candidates)
        if (auto frame = candidate.load(path, format, metadata))
            return frame;
    // std::exchange empties the thread's records while moving them into the exception.
    auto const failure = AddStack(WithRefusedSize(AmbrelException() << TagDescription(LoadFailureText(path))
                                                                    << TagLoadReason(std::exchange(t_firstFailure, {})),
                                                  std::exchange(t_firstRefusedSize, {})));
    // Stored before the throw, with its tags, so a recalled failure gives LoadFrame the same
    // reason and size as the first one.
    Media::FailedDecodes::Remember(path, FULL_DECODE, boost::copy_exception(failure));
    BOOST_THROW_EXCEPTION(failure);
}

SP<Proc::IDataVideo> Fetchwell::LoadViaStream(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format) const
{
    return Guarded(path, [&] {
        auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
        auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(stream);
        decoder->Prepare(0, SP<Conf::IFormatCodecVideo const>());
        decoder->Prepare();
        auto frame = decoder->ReadFrame();
        // Assigned after the frame has been read, so an attempt that throws leaves the caller's
        // format untouched for the next candidate.
        format = decoder->GetFormat();
        return frame;
    });
}

SP<Proc::IDataVideo> Fetchwell::LoadViaEffectIO(ioPath const& path, SP<Conf::IFormatCodecVideo const>& format,
                                                std::string const& implementation,
                                                SP<Proc::IImageMetadata> const& metadata) const
{
    return Guarded(path, [&] {
        Proc::SettingsEffectVideoIO settings(Proc::SettingsEffectVideoIO::Read, path.utf8string());
        auto effect = Effects().CreateOneInput(Proc::SettingsEffectVideoIO::CLASS_ID, implementation,
                                               SP<Proc::IFactoryDataVideo const>());
        auto* io = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
        // Thrown inside Guarded, so an implementation without image reading counts as one failed
        // candidate and does not end the load.
        if (!io)
            BOOST_THROW_EXCEPTION(AddStack(
                AmbrelException() << TagDescription("The implementation " + implementation + " cannot read images")));
        io->SetSettings(settings);
        io->SetMetadata(metadata);
        SP<Proc::IDataVideo> frame;
        io->Process(frame);
        // The effect can describe the picture only after Process has read it; `format` is replaced
        // last, once nothing more can throw.
        auto described = Conf::IFormatCodecVideo::Create();
        io->UpdateFormatCodec(described);
        format = described;
        return frame;
    });
}

// Gives the size as it will be once the picture is upright. Failures of the header attempt are
// only logged; those of the full load that follows reach the caller.
Conf::FrameInfo Fetchwell::GetFrameInfo(ioPath const& path, SP<Proc::IImageMetadata> const& metadata)
{
    try {
        auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
        // A null stream gives a null format, which AsVideo turns into null, and so leads to the
        // full load below.
        auto const format = stream ? stream->GetFormat() : SP<Conf::IFormatCodec const>();
        if (auto const* video = AsVideo(format))
            return Upright(video->GetFrameInfo(), PendingOrientation(video, metadata));
    } catch (std::exception const& e) {
        LOG(WARNING) << ReasonOf(e);
    } catch (...) {
        LOG(WARNING) << "Unknown io error";
    }
    Core::PerformanceTimer timer;
    Proc::SettingsColorspaceConverter none;
    none.SetPadColor(0, 0, 0);
    Fetchwell loader(timer, none);
    SP<Conf::IFormatCodecVideo const> format;
    // Metadata is withheld here so that LoadFrame does not turn the frame. Otherwise a 4000 x 3000
    // photo with orientation 6 would be turned to 3000 x 4000 and then swapped back to 4000 x 3000
    // by Upright.
    auto frame = loader.LoadFrame(SP<Proc::IDataVideo>(), path, format, SP<Proc::IImageMetadata>());
    return Upright(frame->GetFrameInfo(), PendingOrientation(format.get(), metadata));
}

} // namespace Kelvor::Ambrel
