/*
 * Declares the abstract carrier through which the catalogue store receives its arguments and
 * returns its results. The store reads what was asked through the getters and leaves rows, lists
 * or single values through the Add and Set methods. What the asking side needs, such as setting
 * the id, is not declared here and belongs to the implementing class. Which fields count depends
 * on the store call, so one carrier type serves them all.
 */
#pragma once

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"
#include "BriskenInt/ItemType.h"

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Arguments and results of one call of the catalogue store, as the store sees them.
class IDataBaseContainer {
public:
    // The values are written out, so a new enumerator put between them does not renumber the
    // others.
    enum class AddDataResult : int { Added = 0, NotAdded = 1, Restored = 2 };

    virtual ~IDataBaseContainer() = default;

    // The id comes before the name and both are QString, so swapped arguments would still compile.
    // The type is a plain number here, while the getters give ItemType.
    virtual void AddData(QString const& id, QString const& name, int type, ioPath const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    // The same for an item made whole by the store, taken over without a copy (listings add many).
    virtual void AddData(DataModel&& item) = 0;
    // Room for `count` items more, before a listing adds about as many.
    virtual void ReserveData(std::size_t count) = 0;
    virtual void AddAttribute(QString const& id, int attributeId, QString const& value) = 0;
    // Returned by reference, as are many values below: an implementation must hand out something
    // it stores, never a local.
    virtual QString const& GetId() const = 0;
    virtual ItemType GetType() const = 0;
    // Items are indexed by int, the children lists and the process queue by std::size_t, so loops
    // over them differ in signedness.
    virtual int GetSizeData() const = 0;
    virtual std::vector<std::pair<int, QString>> GetAttributes(QString const& id) const = 0;
    virtual DataAttributeId GetDataAttribute() const = 0;
    virtual std::vector<QString> GetDataIds() const = 0;
    virtual QString const& GetDataId(int index) const = 0;
    virtual QString const& GetDataName(int index) const = 0;
    virtual ItemType GetDataType(int index) const = 0;
    virtual ioPath const& GetDataPath(int index) const = 0;
    virtual QDateTime const& GetDate(int index) const = 0;
    virtual QDateTime const& GetImportDate() const = 0;
    virtual unsigned long long GetFileSize(int index) const = 0;
    virtual bool IsGeoInfoValid(int index) const = 0;
    virtual unsigned long long GetGeoId(int index) const = 0;
    virtual void SetDataId(int index, QString const& id) = 0;
    // Binds to rvalues only: a caller with a named list has to move it and must not rely on its
    // contents afterwards.
    virtual void SetAddDataResult(std::vector<AddDataResult>&& results) = 0;
    // A list of pairs, not a map, so the type neither sorts the parents nor rules out the same
    // parent twice.
    virtual std::vector<std::pair<QString, std::vector<QString>>> const& GetChildrenData() const = 0;
    virtual std::pair<QString, std::vector<QString>> const& GetChildrenData(std::size_t index) const = 0;
    virtual std::size_t GetChildrenDataSize() const = 0;
    virtual void AddChildrenData(QString const& parentId, std::vector<QString>&& childIds) = 0;
    virtual void AddPermutation(std::map<QString, int>&& permutation) = 0;
    virtual std::map<QString, int> const& GetPermutation() const = 0;
    virtual std::vector<QString> const& GetTags() const = 0;
    virtual void SetTags(std::vector<QString> const& tags) = 0;
    virtual bool GetArchiveMode() const = 0;
    // One string slot for whatever the call returns; the change stamp of the catalogue comes back
    // this way, and counts use the int slot below.
    virtual QString const& GetStringValue() const = 0;
    virtual void SetStringValue(QString const& value) = 0;
    virtual int GetIntValue() const = 0;
    virtual void SetIntValue(int value) = 0;
    virtual void SetIdList(std::vector<QString>&& ids) = 0;
    virtual std::vector<QString> const& GetIdList() const = 0;
    // Id, path and mode can be read back by index below; the file size and time have no getter in
    // this interface.
    virtual void EnqueueProcessData(QString const& id, int mode, ioPath const& path, unsigned long long fileSize,
                                    long fileTime) = 0;
    virtual std::size_t GetProcessQueueSize() const = 0;
    virtual QString const& GetProcessQueueId(std::size_t index) const = 0;
    virtual ioPath const& GetProcessQueuePath(std::size_t index) const = 0;
    virtual int GetProcessQueueMode(std::size_t index) const = 0;
};

} // namespace Kelvor::Brisken
