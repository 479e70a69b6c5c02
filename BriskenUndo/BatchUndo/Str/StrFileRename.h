#pragma once

#include "BriskenUndo/BatchUndo/Str/StrRecords.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrFileRenameData.h"

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// A photo file was renamed on disk.
class StrFileRename : public IStr {
public:
    // The item with its old path, and the file's new path.
    StrFileRename(IFileAccessLocker& locker, DataModel const& item, ioPath const& newPath);
    StrFileRename(IFileAccessLocker& locker, UndoStrFileRenameData const& row);
    ~StrFileRename() override;

    QString const& GetId() const override;
    void Accept(IVisitorStr& visitor) override;
    void Drop() override;
    void UpdateData(std::vector<DataModel>& items) const override;
    QString CheckDo() const override;

    // Moves the file back; Util::ExceptionRename leaves when it cannot, the record keeping its direction.
    void Work();
    void UpdateSourceData(int itemId, std::vector<UndoStrFileRenameData>& rows) const;
    void UpdateItemCount(UndoItem& header) const;
    Annihilation CheckAnnihilate(StrFileRename& other) const;

    // A file found at its other name (an undo or redo killed after the move) is either taken as moved,
    // when the catalogue row names it there (the record goes to `applied`), or moved back to the name
    // its row holds; either way no row names a file that is gone.
    static bool Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records, AppliedSet& applied);

private:
    enum class Resumed { AsStored, Applied, Mended };
    Resumed Resume();

    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken::BatchUndo
