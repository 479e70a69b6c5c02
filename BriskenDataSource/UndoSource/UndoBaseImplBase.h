/*
 * Abstract store for the undo journal: the writing operations read their arguments from a const
 * carrier, the reading ones fill a carrier that the caller passes in.
 */
#pragma once

#include "BriskenDataSource/DatabaseUser.h"

namespace Kelvor::Brisken {

class IUndoBaseContainer;

// The undo-journal store as its source holds it.
class UndoBaseImplBase : public DatabaseUser {
public:
    using DatabaseUser::DatabaseUser;
    // UndoSourceDataBase deletes the store through this type, so the destructor has to stay
    // virtual.
    ~UndoBaseImplBase() override = default;

    // The start of the range travels as the carrier's current index.
    virtual void ClearItemsFrom(IUndoBaseContainer const& container) = 0;
    virtual void SetCurrentIndex(IUndoBaseContainer const& container) = 0;
    virtual void SetItem(IUndoBaseContainer const& container) = 0;
    virtual void GetCurrentIndex(IUndoBaseContainer& container) const = 0;
    virtual void GetItems(IUndoBaseContainer& container) const = 0;
    virtual void GetStrDataRename(IUndoBaseContainer& container) const = 0;
    virtual void GetStrDelete(IUndoBaseContainer& container) const = 0;
    virtual void GetStrFileRename(IUndoBaseContainer& container) const = 0;
    virtual void GetStrImageProcess(IUndoBaseContainer& container) const = 0;
    virtual void GetAllFolders(IUndoBaseContainer& container) const = 0;
};

} // namespace Kelvor::Brisken
