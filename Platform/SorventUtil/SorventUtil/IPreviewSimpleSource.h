#pragma once

#include "Trivane/IDataVideo.h"
#include "Velmora/ioPath.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace Kelvor::Ambrel {

// The thumbnail store as the thumbnail service sees it: frames kept by file path.
class IPreviewSimpleSource {
public:
    // One thumbnail handed to the store: the item it was made for, the photo's path and the frame.
    struct CacheItem {
        QString id;
        ioPath path;
        SP<Proc::IDataVideo> frame;
    };

    // One stored thumbnail: the path it is kept under, the file time stored with it and the frame.
    struct StoredPreview {
        ioPath path;
        std::int64_t fileTime = 0;
        SP<Proc::IDataVideo> frame;
    };

    virtual ~IPreviewSimpleSource() = default;
    virtual void AddPreviewCache(std::vector<CacheItem> const& items) const = 0;
    // The stored thumbnails of those paths that have a usable one, in request order, each named by
    // its path: a path that is not among them has none.
    virtual std::vector<StoredPreview> GetPreviewCache(std::vector<ioPath> const& paths) const = 0;
    virtual void DeletePreviewCache(std::vector<ioPath> const& paths) const = 0;
};

} // namespace Kelvor::Ambrel
