/*
 * Declares the undo record of a title change, whose state sits behind a pointer to Data, a type
 * completed only in the source file.
 */
#pragma once

#include "BriskenUndo/BatchUndo/Str/StrRecords.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrDataRenameData.h"

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// A catalogue item got another title.
class StrDataRename : public IStr {
public:
    // The item as it was before the rename, and its new name.
    StrDataRename(IFileAccessLocker& locker, DataModel const& item, QString const& newName);
    // Rebuilds a record from its stored row, in the direction it was saved.
    StrDataRename(IFileAccessLocker& locker, UndoStrDataRenameData const& row);
    // Defined in the source file, since unique_ptr needs the complete Data to destroy it.
    ~StrDataRename() override;

    QString const& GetId() const override;
    void Accept(IVisitorStr& visitor) override;
    void Drop() override;
    void UpdateData(std::vector<DataModel>& items) const override;
    QString CheckDo() const override;

    // Flips the record's direction; a second call restores the first state.
    void Work();
    void UpdateSourceData(int itemId, std::vector<UndoStrDataRenameData>& rows) const;
    void UpdateItemCount(UndoItem& header) const;
    Annihilation CheckAnnihilate(StrDataRename& other) const;

    // Appends to the list under each row's id_item, keeping what records already holds.
    static bool Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken::BatchUndo
