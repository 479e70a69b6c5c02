#pragma once

#include "BriskenUndo/BatchUndo/Str/StrRecords.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrDeleteData.h"

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// A catalogue item was deleted (to the archive or for good) or restored.
class StrDelete : public IStr {
public:
    StrDelete(IFileAccessLocker& locker, DataModel const& item, DeletedStatus before, DeletedStatus after);
    StrDelete(IFileAccessLocker& locker, UndoStrDeleteData const& row);
    ~StrDelete() override;

    QString const& GetId() const override;
    void Accept(IVisitorStr& visitor) override;
    void Drop() override;
    void UpdateData(std::vector<DataModel>& items) const override;
    QString CheckDo() const override;

    void Work();
    void UpdateSourceData(int itemId, std::vector<UndoStrDeleteData>& rows) const;
    void UpdateItemCount(UndoItem& header) const;
    // A deletion and the restoring of the same item cancel each other.
    Annihilation CheckAnnihilate(StrDelete& other) const;
    // Files the item under the status the next application gives it.
    void UpdateWorkData(std::map<DeletedStatus, std::vector<DataModel>>& work) const;

    static bool Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken::BatchUndo
