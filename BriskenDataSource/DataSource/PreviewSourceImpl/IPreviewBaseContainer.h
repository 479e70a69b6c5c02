/*
 * Lets the thumbnail store exchange data with its callers without knowing how they keep it. Inputs
 * and results are read by index, each group with its own size method, and results are appended
 * through the Add methods. One carrier can hold several groups at once, and a store method uses
 * just those it needs.
 */
#pragma once

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The carrier of one call of the thumbnail store: paths, ids, face ids, thumbnails and collage
// members going in, found thumbnails and collage members coming out.
class IPreviewBaseContainer {
public:
    virtual ~IPreviewBaseContainer() = default;
    virtual void AddData(QString const& id, QString const& name, int type, ioPath const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    virtual QString const& GetId() const = 0;
    // Valid indexes run from 0 to GetSizeData() - 1, for paths as well as ids.
    virtual QString const& GetDataId(int index) const = 0;
    virtual ioPath const& GetDataPath(int index) const = 0;
    virtual int GetSizeData() const = 0;
    virtual int GetFaceId(int index) const = 0;
    virtual int GetSizeFaceIds() const = 0;
    // The first part is the id of the parent, the second the ids of its collage members.
    virtual std::pair<QString, std::vector<QString>> const& GetChildrenData(unsigned long index) const = 0;
    virtual unsigned long GetChildrenDataSize() const = 0;
    // Takes the blob as an rvalue, so the caller gives it up and must not count on its content
    // afterwards.
    virtual void AddPreviewCacheData(ioPath const& path, long fileTime, std::vector<unsigned char>&& blob) = 0;
    // Bounds the index of the path, time and data getters that follow.
    virtual unsigned long GetPreviewCacheSize() const = 0;
    virtual ioPath const& GetPreviewCachePath(unsigned long index) const = 0;
    virtual long GetPreviewCacheTime(unsigned long index) const = 0;
    // Returns the blob by value, so the result does not depend on the carrier's own storage.
    virtual std::vector<unsigned char> GetPreviewCacheData(unsigned long index) const = 0;
    virtual void AddFacePreviewCacheData(int faceId, std::vector<unsigned char>&& blob) = 0;
    virtual unsigned long GetFacePreviewCacheSize() const = 0;
    virtual int GetFacePreviewFaceId(unsigned long index) const = 0;
    virtual std::vector<unsigned char> GetFacePreviewCacheData(unsigned long index) const = 0;
};

} // namespace Kelvor::Brisken
