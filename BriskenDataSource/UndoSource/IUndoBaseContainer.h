/*
 * Abstract carrier that moves undo-journal data between a store and its caller in both directions.
 * For a write, the store reads the getters of each group by index from 0 up to that group's count.
 * For a read, it calls the matching adder once per row. A record names its journal item by an int
 * and its catalogue item by a string id; the adders also receive that catalogue item's fields, of
 * which the getters give back just the id.
 */
#pragma once

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Kelvor::Brisken {

// Carries the arguments of one undo-journal store operation in and its result rows out.
// The eight trailing item fields of the adders: id, name, type, path, time taken, file size,
// import time, geo place id.
class IUndoBaseContainer {
public:
    // The store binds this value both when it saves the index and when it deletes journal items.
    virtual int GetCurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
    // Three plain ints, so swapped arguments would compile unnoticed; the store passes ID, ACT and
    // TARGET in this order.
    virtual void AddItem(int id, int action, int target) = 0;
    // idItem is the journal item and id the catalogue item, read back below as IdItem and IdData.
    virtual void AddStrDataRename(int idItem, QString const& oldName, QString const& newName, QString const& id,
                                  QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                                  std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId) = 0;
    virtual void AddStrDelete(int idItem, int oldStatus, int newStatus, QString const& id, QString const& name,
                              int type, ioPath const& path, QDateTime const& dateTime, std::uint64_t fileSize,
                              QDateTime const& importTime, std::uint64_t geoId) = 0;
    virtual void AddStrFileRename(int idItem, ioPath const& oldPath, ioPath const& newPath, QString const& id,
                                  QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                                  std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId) = 0;
    // Four paths arrive here: the record's old, new and temporary one, then the catalogue item's
    // own.
    virtual void AddStrImageProcess(int idItem, ioPath const& oldPath, ioPath const& newPath, ioPath const& tempPath,
                                    QString const& id, QString const& name, int type, ioPath const& path,
                                    QDateTime const& dateTime, std::uint64_t fileSize, QDateTime const& importTime,
                                    std::uint64_t geoId) = 0;

    virtual std::size_t GetItemCount() const = 0;
    virtual int GetItemId(std::size_t i) const = 0;
    virtual int GetItemAction(std::size_t i) const = 0;
    virtual int GetItemTarget(std::size_t i) const = 0;

    virtual std::size_t GetStrDataRenameCount() const = 0;
    virtual int GetStrDataRenameIdItem(std::size_t i) const = 0;
    // Returned by reference, so an implementation must hold the string itself and cannot build it
    // for the call.
    virtual QString const& GetStrDataRenameIdData(std::size_t i) const = 0;
    virtual QString const& GetStrDataRenameOldName(std::size_t i) const = 0;
    virtual QString const& GetStrDataRenameNewName(std::size_t i) const = 0;

    virtual std::size_t GetStrDeleteCount() const = 0;
    virtual int GetStrDeleteIdItem(std::size_t i) const = 0;
    virtual QString const& GetStrDeleteIdData(std::size_t i) const = 0;
    virtual int GetStrDeleteOldStatus(std::size_t i) const = 0;
    virtual int GetStrDeleteNewStatus(std::size_t i) const = 0;

    virtual std::size_t GetStrFileRenameCount() const = 0;
    virtual int GetStrFileRenameIdItem(std::size_t i) const = 0;
    virtual QString const& GetStrFileRenameIdData(std::size_t i) const = 0;
    virtual ioPath const& GetStrFileRenameOldPath(std::size_t i) const = 0;
    virtual ioPath const& GetStrFileRenameNewPath(std::size_t i) const = 0;

    virtual std::size_t GetStrImageProcessCount() const = 0;
    virtual int GetStrImageProcessIdItem(std::size_t i) const = 0;
    virtual QString const& GetStrImageProcessIdData(std::size_t i) const = 0;
    virtual ioPath const& GetStrImageProcessOldPath(std::size_t i) const = 0;
    virtual ioPath const& GetStrImageProcessNewPath(std::size_t i) const = 0;
    virtual ioPath const& GetStrImageProcessTempPath(std::size_t i) const = 0;

    // Takes one folder path per call from the folder listing, which is no journal record.
    virtual void AddData(ioPath const& folder) = 0;

    virtual ~IUndoBaseContainer() = default;
};

} // namespace Kelvor::Brisken
