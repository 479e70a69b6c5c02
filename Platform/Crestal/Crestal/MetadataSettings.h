#pragma once

#include "Fenwarp/IFormatCodecVideo.h"
#include "Trivane/IImageMetadata.h"
#include "Velmora/ioPath.h"

#include <vector>

namespace Kelvor::Crestal {

// Holds the metadata (EXIF, IPTC, XMP) of one photo file, read through exiv2.
class MetadataSettings {
public:
    MetadataSettings() = default;

    // Reads the file's metadata; the format is not needed, exiv2 recognises the file itself.
    // Throws MetadataException when the file cannot be read or is of a type without metadata.
    void CreateMetadata(ioPath const& path, SP<Conf::IFormatCodecVideo const> const& format);
    // Holds metadata without any entry, for a file that has none.
    void CreateEmpty();
    // The metadata read last, or empty.
    SP<Proc::IImageMetadata> GetMetadata() const { return m_metadata; }
    // Holds metadata read by another MetadataSettings, to write it into another file.
    void SetMetadata(SP<Proc::IImageMetadata> const& metadata) { m_metadata = metadata; }
    // Writes the held metadata, with every change made through Set, into the file.
    void SaveMetadata(ioPath const& path) const;
    // The same into the bytes of an image file held in memory (which exiv2 copies a few times).
    void SaveMetadata(std::vector<unsigned char>& file) const;

private:
    SP<Proc::IImageMetadata> m_metadata;
};

} // namespace Kelvor::Crestal
