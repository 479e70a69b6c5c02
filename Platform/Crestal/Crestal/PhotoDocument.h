#pragma once

#include "Crestal/ICrestalDocument.h"
#include "Crestal/PhotoDrawer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Crestal {

class MetadataSettings;

// The file side of the photo core: writes the drawer's current image beside the photo.
class PhotoDocument final : public RefCounted<ICrestalDocument> {
public:
    // What a save tells the core's event handlers; either may be empty.
    struct Events {
        std::function<void(bool)> wait;
        std::function<void(ioPath const& source, ioPath const& written)> saved;
    };

    // `reduced`: the photo was decoded smaller than it is (it passed the decode budget); a save would
    // shrink it, so none is made.
    PhotoDocument(ioPath const& path, SP<PhotoDrawer> drawer, SP<Proc::IImageMetadata> metadata, Events events = {},
                  bool reduced = false);

    ioPath GetPath() const override { return m_path; }
    bool IsSaveAsNew() const override { return m_format.empty(); }
    SP<Proc::IImageMetadata> GetMetadata() const override { return m_metadata; }
    SaveResult Save(ioPath& written, boost::exception_ptr& error) override;
    bool IsUnmodified() const override;

    // Where a result is written: a hidden file in the photo's folder, or a new visible one beside the
    // photo when its format is not written back.
    ioPath MakeTargetPath() const;

private:
    // Writes the encoded photo with its metadata to `target` and flushes it to the disk.
    void WriteResult(std::vector<unsigned char>&& bytes, ioPath const& target, std::string const& format) const;
    // The photo's metadata to be written, or null when the format holds none.
    std::unique_ptr<MetadataSettings> MetadataToWrite(std::string const& format) const;

    ioPath const m_path;
    SP<PhotoDrawer> const m_drawer;
    SP<Proc::IImageMetadata> const m_metadata;
    std::string const m_format;
    Events const m_events;
    bool const m_reduced;
};

} // namespace Kelvor::Crestal
