/*
 * Turns each history call into one store call: a local carrier is filled, or passed empty, the
 * store works on it, and a result is copied out before the carrier dies. Nothing is cached between
 * calls, so a read gives what the store holds at that moment.
 */
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenDataSource/UndoSource/UndoBaseIntermediary.h"

namespace Kelvor::Brisken {

std::unique_ptr<IUndoSource> UndoSourceDataBase::Create(std::unique_ptr<UndoBaseImplBase>&& store)
{
    return std::make_unique<UndoSourceDataBase>(std::move(store));
}

// The store must not be null, as the methods use it unchecked.
UndoSourceDataBase::UndoSourceDataBase(std::unique_ptr<UndoBaseImplBase>&& store) : m_store(std::move(store))
{}

UndoSourceDataBase::~UndoSourceDataBase() = default;

// Opened through the store itself, so that the writes that follow can join it.
std::unique_ptr<Ambrel::ISQLTransaction> UndoSourceDataBase::Start(std::string const& name)
{
    return m_store->StartTransaction(name);
}

void UndoSourceDataBase::ClearItemsFrom(unsigned long index)
{
    UndoBaseIntermediary container;
    container.SetCurrentIndex(static_cast<int>(index));
    m_store->ClearItemsFrom(container);
}

void UndoSourceDataBase::SetCurrentIndex(unsigned long index)
{
    UndoBaseIntermediary container;
    container.SetCurrentIndex(static_cast<int>(index));
    m_store->SetCurrentIndex(container);
}

// The vector's type picks the carrier's list, and the others stay empty, so one call writes rows
// of one kind. The move empties the caller's vector, even if a future caller were to pass an
// lvalue.
template <class Rows>
void UndoSourceDataBase::Write(Rows&& rows)
{
    UndoBaseIntermediary container;
    container.SetItem(std::move(rows));
    m_store->SetItem(container);
}

void UndoSourceDataBase::SetItem(std::vector<UndoItem>&& items)
{
    Write(std::move(items));
}
void UndoSourceDataBase::SetItem(std::vector<UndoStrDataRenameData>&& records)
{
    Write(std::move(records));
}
void UndoSourceDataBase::SetItem(std::vector<UndoStrDeleteData>&& records)
{
    Write(std::move(records));
}
void UndoSourceDataBase::SetItem(std::vector<UndoStrFileRenameData>&& records)
{
    Write(std::move(records));
}
void UndoSourceDataBase::SetItem(std::vector<UndoStrImageProcessData>&& records)
{
    Write(std::move(records));
}

unsigned long UndoSourceDataBase::GetCurrentIndex() const
{
    UndoBaseIntermediary container;
    m_store->GetCurrentIndex(container);
    // The conversion to unsigned is modulo: a position of 3 gives 3, while -1 gives the largest
    // unsigned long, which the cast in SetCurrentIndex turns back into -1.
    return static_cast<unsigned long>(static_cast<long>(container.GetCurrentIndex()));
}

std::vector<UndoItem> UndoSourceDataBase::GetItems() const
{
    UndoBaseIntermediary container;
    m_store->GetItems(container);
    return container.GetItems();
}

std::vector<UndoStrDataRenameData> UndoSourceDataBase::GetStrDataRename() const
{
    UndoBaseIntermediary container;
    m_store->GetStrDataRename(container);
    return container.GetStrDataRename();
}

std::vector<UndoStrDeleteData> UndoSourceDataBase::GetStrDelete() const
{
    UndoBaseIntermediary container;
    m_store->GetStrDelete(container);
    return container.GetStrDelete();
}

std::vector<UndoStrFileRenameData> UndoSourceDataBase::GetStrFileRename() const
{
    UndoBaseIntermediary container;
    m_store->GetStrFileRename(container);
    return container.GetStrFileRename();
}

std::vector<UndoStrImageProcessData> UndoSourceDataBase::GetStrImageProcess() const
{
    UndoBaseIntermediary container;
    m_store->GetStrImageProcess(container);
    return container.GetStrImageProcess();
}

std::vector<ioPath> UndoSourceDataBase::GetAllFolders() const
{
    UndoBaseIntermediary container;
    m_store->GetAllFolders(container);
    // The store delivers folders as items with only a path, so the paths are taken out again here.
    return DataModel::ToPaths(container.GetData());
}

} // namespace Kelvor::Brisken
