/*
 * Turns the records of a step into rows, one list for each record type, and hands them to the
 * store. Visiting only collects, with the id of the copied header given to each record; one of the
 * two Serialize methods then writes. Both open a transaction and commit at the end, and differ in
 * whether the position and header go in too.
 */
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrSerializer.h"

#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"
#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

#include "BriskenInt/IUndoSource.h"

namespace Kelvor::Brisken::BatchUndo {

struct VisitorStrSerializer::Impl {
    UndoItem header;
    std::vector<UndoStrDataRenameData> dataRename;
    std::vector<UndoStrDeleteData> deletes;
    std::vector<UndoStrFileRenameData> fileRename;
    std::vector<UndoStrImageProcessData> imageProcess;
};

VisitorStrSerializer::VisitorStrSerializer(UndoItem const& header) : m_impl(std::make_unique<Impl>())
{
    m_impl->header = header;
}

VisitorStrSerializer::~VisitorStrSerializer() = default;

void VisitorStrSerializer::Visit(StrDataRename& record)
{
    record.UpdateSourceData(m_impl->header.id, m_impl->dataRename);
}
void VisitorStrSerializer::Visit(StrDelete& record)
{
    record.UpdateSourceData(m_impl->header.id, m_impl->deletes);
}
void VisitorStrSerializer::Visit(StrFileRename& record)
{
    record.UpdateSourceData(m_impl->header.id, m_impl->fileRename);
}
void VisitorStrSerializer::Visit(StrImageProcess& record)
{
    record.UpdateSourceData(m_impl->header.id, m_impl->imageProcess);
}

// Moves the lists out, so the collected records can be written once; another write needs new
// visits.
void VisitorStrSerializer::WriteRecords(IUndoSource& store)
{
    store.SetItem(std::move(m_impl->dataRename));
    store.SetItem(std::move(m_impl->deletes));
    store.SetItem(std::move(m_impl->fileRename));
    store.SetItem(std::move(m_impl->imageProcess));
}

void VisitorStrSerializer::Serialize(std::size_t currentPosition, IUndoSource& store)
{
    auto transaction = store.Start("Serialize undo");
    store.SetCurrentIndex(currentPosition);
    // Has to come before WriteRecords, because storing the header clears the step's old rows and
    // would take the new ones with it.
    store.SetItem(std::vector<UndoItem>{m_impl->header});
    WriteRecords(store);
    transaction->Commit();
}

void VisitorStrSerializer::SerializeRecords(IUndoSource& store)
{
    auto transaction = store.Start("Serialize undo");
    WriteRecords(store);
    transaction->Commit();
}

} // namespace Kelvor::Brisken::BatchUndo
