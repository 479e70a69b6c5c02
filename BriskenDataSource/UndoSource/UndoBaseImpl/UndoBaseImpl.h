#pragma once

#include "BriskenDataSource/UndoSource/UndoBaseImplBase.h"

#include <memory>

namespace Kelvor::Brisken {

// The undo journal in the catalogue: the position row, the step headers and the four record tables.
// Writes run in one named transaction each (joining an open one); failures of writes and reads reach
// the caller, a failed write leaving none of its rows.
class UndoBaseImpl : public UndoBaseImplBase {
public:
    static std::unique_ptr<UndoBaseImplBase> Create(SP<Ambrel::IDataBaseConnection> const& connection);

    explicit UndoBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection);

    void ClearItemsFrom(IUndoBaseContainer const& container) override;
    void SetCurrentIndex(IUndoBaseContainer const& container) override;
    void SetItem(IUndoBaseContainer const& container) override;
    void GetCurrentIndex(IUndoBaseContainer& container) const override;
    void GetItems(IUndoBaseContainer& container) const override;
    void GetStrDataRename(IUndoBaseContainer& container) const override;
    void GetStrDelete(IUndoBaseContainer& container) const override;
    void GetStrFileRename(IUndoBaseContainer& container) const override;
    void GetStrImageProcess(IUndoBaseContainer& container) const override;
    void GetAllFolders(IUndoBaseContainer& container) const override;
};

} // namespace Kelvor::Brisken
