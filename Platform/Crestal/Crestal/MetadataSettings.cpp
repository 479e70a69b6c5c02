/*
 * Reads a photo's Exif, IPTC and XMP data through exiv2 into an object that can be queried and
 * changed, and writes it back into a file on disk or in memory. CreateMetadata or CreateEmpty has
 * to succeed before either SaveMetadata, which otherwise throws. The object keeps its own copies,
 * so the image it came from need not stay open. exiv2 is set up once per process before its first
 * use here, and its errors leave as MetadataException except in lookups, where they mean no value.
 */
#include "Crestal/MetadataSettings.h"

#include "Crestal/MetadataException.h"

#include <exiv2/exiv2.hpp>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

namespace Kelvor::Crestal {
namespace {

// Serialises the XMP toolkit's namespace registry, which the readers of several import threads reach
// at once. Recursive, since the toolkit may register a namespace while it holds the lock.
void LockXmp(void* mutex, bool lock)
{
    // The pointer is the xmpMutex handed to XmpParser::initialize below, so the two types must
    // stay the same.
    auto& held = *static_cast<std::recursive_mutex*>(mutex);
    if (lock)
        held.lock();
    else
        held.unlock();
}

void InitialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Made before the exit handler below is registered, so it is destroyed after that handler ran.
        static std::recursive_mutex xmpMutex;
        Exiv2::XmpParser::initialize(LockXmp, &xmpMutex);
        // The toolkit's namespaces and its own state are given back when the process ends.
        std::atexit([] { Exiv2::XmpParser::terminate(); });
        // HEIC and the other ISO media files are read only once this is switched on.
        Exiv2::enableBMFF();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    });
}

std::string Key(std::string const& block, std::string const& group, std::string const& tag)
{
    // For example "Exif", "Image" and "Make" give "Exif.Image.Make", the form exiv2 parses.
    return block + "." + group + "." + tag;
}

class ExivMetadata final : public RefCounted<Proc::IImageMetadata> {
public:
    ExivMetadata(Exiv2::ExifData exif, Exiv2::IptcData iptc, Exiv2::XmpData xmp)
        : m_exif(std::move(exif)), m_iptc(std::move(iptc)), m_xmp(std::move(xmp))
    {}

    // An absent value and an unknown block also come back as an empty property; a found value is
    // named after the tag and carries its text under TEXT_VALUE.
    Core::Property Get(std::string const& block, std::string const& group, std::string const& tag) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        try {
            auto const text = Find(Key(block, group, tag), block);
            if (!text)
                return Core::Property();
            Core::Property entry(tag);
            entry[TEXT_VALUE] = *text;
            return entry;
        } catch (Exiv2::Error const&) {
            return Core::Property(); // a key exiv2 does not know holds nothing
        }
    }

    void Set(std::string const& block, std::string const& group, std::string const& tag,
             std::string const& text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const key = Key(block, group, tag);
        // Indexing adds the entry if the key is absent. An unknown block throws here, unlike in
        // Get, and its MetadataException is not an Exiv2::Error, so it passes the catch unchanged.
        try {
            if (block == EXIF)
                m_exif[key] = text;
            else if (block == IPTC)
                m_iptc[key] = text;
            else if (block == XMP)
                m_xmp[key] = text;
            else
                VELMORA_THROW(MetadataException, "Unknown metadata block " + block);
        } catch (Exiv2::Error const& e) {
            VELMORA_THROW(MetadataException, "Cannot set " + key + ": " + e.what());
        }
    }

    void WriteTo(Exiv2::Image& image) const
    {
        // Held through the write, so a Set from another thread lands wholly before or after it.
        // The three sets replace those the image had read.
        std::lock_guard<std::mutex> lock(m_mutex);
        image.setExifData(m_exif);
        image.setIptcData(m_iptc);
        image.setXmpData(m_xmp);
        image.writeMetadata();
    }

private:
    // The caller must hold m_mutex, which is not recursive. A key present several times, as IPTC
    // allows, gives its first value.
    std::optional<std::string> Find(std::string const& key, std::string const& block) const
    {
        if (block == EXIF) {
            auto it = m_exif.findKey(Exiv2::ExifKey(key));
            return it == m_exif.end() ? std::nullopt : std::optional<std::string>(it->toString());
        }
        if (block == IPTC) {
            auto it = m_iptc.findKey(Exiv2::IptcKey(key));
            return it == m_iptc.end() ? std::nullopt : std::optional<std::string>(it->toString());
        }
        if (block == XMP) {
            auto it = m_xmp.findKey(Exiv2::XmpKey(key));
            return it == m_xmp.end() ? std::nullopt : std::optional<std::string>(it->toString());
        }
        return std::nullopt;
    }

    mutable std::mutex m_mutex;
    Exiv2::ExifData m_exif;
    Exiv2::IptcData m_iptc;
    Exiv2::XmpData m_xmp;
};

// exiv2 0.27 hands out std::auto_ptr; it is taken over at once.
std::unique_ptr<Exiv2::Image> Open(ioPath const& path)
{
    InitialiseOnce();
    try {
        std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(path.utf8string()).release());
        // Opening only recognises the file type; the metadata is loaded by this call.
        image->readMetadata();
        return image;
    } catch (Exiv2::Error const& e) {
        VELMORA_THROW(MetadataException, "Cannot read the metadata of " + path.utf8string() + ": " + e.what(),
                      path.utf8string());
    }
}

} // namespace

void MetadataSettings::CreateMetadata(ioPath const& path, SP<Conf::IFormatCodecVideo const> const&)
{
    // Dropped first, so a failed read leaves no metadata instead of the previous photo's.
    m_metadata.reset();
    auto image = Open(path);
    m_metadata = SP<Proc::IImageMetadata>(new ExivMetadata(image->exifData(), image->iptcData(), image->xmpData()));
}

void MetadataSettings::CreateEmpty()
{
    // Needed although no file is opened: a later Set with an XMP key uses the toolkit's namespace
    // registry.
    InitialiseOnce();
    m_metadata = SP<Proc::IImageMetadata>(new ExivMetadata(Exiv2::ExifData(), Exiv2::IptcData(), Exiv2::XmpData()));
}

void MetadataSettings::SaveMetadata(ioPath const& path) const
{
    // The cast gives null both for a missing object and for one of another class.
    auto const* metadata = dynamic_cast<ExivMetadata const*>(m_metadata.get());
    if (!metadata)
        VELMORA_THROW(MetadataException, "No metadata to save into " + path.utf8string(), path.utf8string());
    auto image = Open(path);
    try {
        metadata->WriteTo(*image);
    } catch (Exiv2::Error const& e) {
        VELMORA_THROW(MetadataException, "Cannot write the metadata of " + path.utf8string() + ": " + e.what(),
                      path.utf8string());
    }
}

void MetadataSettings::SaveMetadata(std::vector<unsigned char>& file) const
{
    auto const* metadata = dynamic_cast<ExivMetadata const*>(m_metadata.get());
    if (!metadata)
        VELMORA_THROW(MetadataException, "No metadata to save");
    InitialiseOnce();
    try {
        std::unique_ptr<Exiv2::Image> image(
            Exiv2::ImageFactory::open(file.data(), static_cast<long>(file.size())).release());
        image->readMetadata();
        metadata->WriteTo(*image);
        auto& io = image->io();
        // Reopened so that the read starts at the beginning. The size is taken after the write,
        // since new metadata can make the file longer or shorter.
        io.open();
        auto const buffer = io.read(static_cast<long>(io.size()));
        io.close();
        file.assign(buffer.pData_, buffer.pData_ + buffer.size_);
    } catch (Exiv2::Error const& e) {
        VELMORA_THROW(MetadataException, std::string("Cannot write the metadata: ") + e.what());
    }
}

} // namespace Kelvor::Crestal
