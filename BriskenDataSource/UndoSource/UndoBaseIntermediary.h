/*
 * Declares the carrier that passes between the undo source and its store. The overrides speak in
 * ints, strings, times and paths, which is the form the store interface works with; the members
 * without override speak in typed records and serve the owner of the carrier. A fresh carrier is
 * empty and stands at position 0. The Add methods append while SetItem replaces, so one carrier
 * used for two reads would join their rows.
 */
#pragma once

#include "BriskenDataSource/UndoSource/IUndoBaseContainer.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrDataRenameData.h"
#include "BriskenInt/UndoStrDeleteData.h"
#include "BriskenInt/UndoStrFileRenameData.h"
#include "BriskenInt/UndoStrImageProcessData.h"

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The carrier of one undo-journal store call: the position, the five row lists and the folders.
class UndoBaseIntermediary : public IUndoBaseContainer {
public:
    UndoBaseIntermediary();
    ~UndoBaseIntermediary() override;
    // Declaring the copy operations also suppresses the implicit moves, so a carrier stays where
    // it was made and is passed by reference.
    UndoBaseIntermediary(UndoBaseIntermediary const&) = delete;
    UndoBaseIntermediary& operator=(UndoBaseIntermediary const&) = delete;

    int GetCurrentIndex() const override;
    // Carries the new position for the store's SetCurrentIndex and the starting index for its
    // ClearItemsFrom.
    void SetCurrentIndex(int index) override;
    // The Add methods keep the order of the calls; nothing is sorted or merged.
    void AddItem(int id, int action, int target) override;
    void AddStrDataRename(int idItem, QString const& oldName, QString const& newName, QString const& id,
                          QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                          std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId) override;
    void AddStrDelete(int idItem, int oldStatus, int newStatus, QString const& id, QString const& name, int type,
                      ioPath const& path, QDateTime const& dateTime, std::uint64_t fileSize,
                      QDateTime const& importTime, std::uint64_t geoId) override;
    void AddStrFileRename(int idItem, ioPath const& oldPath, ioPath const& newPath, QString const& id,
                          QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                          std::uint64_t fileSize, QDateTime const& importTime, std::uint64_t geoId) override;
    void AddStrImageProcess(int idItem, ioPath const& oldPath, ioPath const& newPath, ioPath const& tempPath,
                            QString const& id, QString const& name, int type, ioPath const& path,
                            QDateTime const& dateTime, std::uint64_t fileSize, QDateTime const& importTime,
                            std::uint64_t geoId) override;

    // Each count bounds the index getters of its own group only, as the lists can differ in
    // length.
    std::size_t GetItemCount() const override;
    int GetItemId(std::size_t i) const override;
    int GetItemAction(std::size_t i) const override;
    int GetItemTarget(std::size_t i) const override;

    std::size_t GetStrDataRenameCount() const override;
    int GetStrDataRenameIdItem(std::size_t i) const override;
    QString const& GetStrDataRenameIdData(std::size_t i) const override;
    QString const& GetStrDataRenameOldName(std::size_t i) const override;
    QString const& GetStrDataRenameNewName(std::size_t i) const override;

    std::size_t GetStrDeleteCount() const override;
    int GetStrDeleteIdItem(std::size_t i) const override;
    QString const& GetStrDeleteIdData(std::size_t i) const override;
    int GetStrDeleteOldStatus(std::size_t i) const override;
    int GetStrDeleteNewStatus(std::size_t i) const override;

    std::size_t GetStrFileRenameCount() const override;
    int GetStrFileRenameIdItem(std::size_t i) const override;
    QString const& GetStrFileRenameIdData(std::size_t i) const override;
    ioPath const& GetStrFileRenameOldPath(std::size_t i) const override;
    ioPath const& GetStrFileRenameNewPath(std::size_t i) const override;

    std::size_t GetStrImageProcessCount() const override;
    int GetStrImageProcessIdItem(std::size_t i) const override;
    QString const& GetStrImageProcessIdData(std::size_t i) const override;
    ioPath const& GetStrImageProcessOldPath(std::size_t i) const override;
    ioPath const& GetStrImageProcessNewPath(std::size_t i) const override;
    ioPath const& GetStrImageProcessTempPath(std::size_t i) const override;

    // Folders flow one way, in through here and out through GetData, so they have no index
    // getters.
    void AddData(ioPath const& folder) override;

    // Each replaces its list by the given one, leaving the argument empty.
    void SetItem(std::vector<UndoItem>&& items);
    // The vector type selects the list even when there are no rows, so an empty argument still has
    // to be a typed vector; a bare pair of braces would be ambiguous.
    void SetItem(std::vector<UndoStrDataRenameData>&& records);
    void SetItem(std::vector<UndoStrDeleteData>&& records);
    void SetItem(std::vector<UndoStrFileRenameData>&& records);
    void SetItem(std::vector<UndoStrImageProcessData>&& records);

    // A later Add or SetItem on the same list can leave references to its elements dangling, so
    // finish with them or copy them first.
    std::vector<UndoItem> const& GetItems() const;
    std::vector<UndoStrDataRenameData> const& GetStrDataRename() const;
    std::vector<UndoStrDeleteData> const& GetStrDelete() const;
    std::vector<UndoStrFileRenameData> const& GetStrFileRename() const;
    std::vector<UndoStrImageProcessData> const& GetStrImageProcess() const;
    DataModels const& GetData() const;

private:
    struct Impl;
    // Set by the constructor and not replaced afterwards, so the methods use it without a null
    // check.
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
