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

    static bool Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken::BatchUndo
