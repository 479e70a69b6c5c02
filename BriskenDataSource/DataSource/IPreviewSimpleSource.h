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

    virtual ~IPreviewSimpleSource() = default;
    virtual void AddPreviewCache(std::vector<CacheItem> const& items) const = 0;
    // The stored thumbnails of those paths that have one, each with the file time stored with it.
    virtual std::vector<std::pair<std::int64_t, SP<Proc::IDataVideo>>> GetPreviewCache(
        std::vector<ioPath> const& paths) const = 0;
    virtual void DeletePreviewCache(std::vector<ioPath> const& paths) const = 0;
};

} // namespace Kelvor::Ambrel
