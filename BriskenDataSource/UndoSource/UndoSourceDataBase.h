/*
 * Offers the undo history to callers that know only IUndoSource; it owns the store behind it and
 * keeps no other state.
 */
#pragma once

#include "BriskenDataSource/UndoSource/UndoBaseImplBase.h"
#include "BriskenInt/IUndoSource.h"

#include <memory>

namespace Kelvor::Brisken {

// The batch undo's history over the undo-journal store: each call is one store operation through a
// fresh carrier.
class UndoSourceDataBase : public IUndoSource {
public:
    // Takes the store over; the argument is left empty.
    static std::unique_ptr<IUndoSource> Create(std::unique_ptr<UndoBaseImplBase>&& store);

    // Takes over the store, which must not be null.
    explicit UndoSourceDataBase(std::unique_ptr<UndoBaseImplBase>&& store);
    ~UndoSourceDataBase() override;

    // Keep the returned transaction for as long as several writes should succeed or fail together.
    std::unique_ptr<Ambrel::ISQLTransaction> Start(std::string const& name) override;
    void ClearItemsFrom(unsigned long index) override;
    void SetCurrentIndex(unsigned long index) override;
    // The rows are moved on into the carrier, so the caller's vector is empty afterwards.
    void SetItem(std::vector<UndoItem>&& items) override;
    void SetItem(std::vector<UndoStrDataRenameData>&& records) override;
    void SetItem(std::vector<UndoStrDeleteData>&& records) override;
    void SetItem(std::vector<UndoStrFileRenameData>&& records) override;
    void SetItem(std::vector<UndoStrImageProcessData>&& records) override;
    // The reads return copies that stay valid whatever is written later.
    unsigned long GetCurrentIndex() const override;
    std::vector<UndoItem> GetItems() const override;
    std::vector<UndoStrDataRenameData> GetStrDataRename() const override;
    std::vector<UndoStrDeleteData> GetStrDelete() const override;
    std::vector<UndoStrFileRenameData> GetStrFileRename() const override;
    std::vector<UndoStrImageProcessData> GetStrImageProcess() const override;
    std::vector<ioPath> GetAllFolders() const override;

private:
    // Defined in the source file, so it can be used only there.
    template <class Rows>
    void Write(Rows&& rows);

    std::unique_ptr<UndoBaseImplBase> m_store;
};

} // namespace Kelvor::Brisken
