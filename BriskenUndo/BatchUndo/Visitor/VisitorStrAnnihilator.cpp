/*
 * Remembers the first record visited and compares later ones of the same type with it. m_started
 * is shared by the four types while each has its own pointer, so once a rename came first the
 * other three pointers stay null and records of those types are passed over.
 */
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrAnnihilator.h"

#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"
#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

namespace Kelvor::Brisken::BatchUndo {

VisitorStrAnnihilator::VisitorStrAnnihilator(std::vector<QString>& ids) : m_ids(ids)
{}

template <class Record>
void VisitorStrAnnihilator::VisitAny(Record*& first, Record& record)
{
    if (!m_started) {
        first = &record;
        m_started = true;
        return;
    }
    if (!first)
        return;
    // The two results are taken separately: one marks the new record as cancelled, the other puts
    // the old record's id on the caller's list.
    auto const [cancelled, removed] = first->CheckAnnihilate(record);
    if (cancelled)
        m_annihilated = true;
    if (removed)
        m_ids.push_back(record.GetId());
}

void VisitorStrAnnihilator::Visit(StrDataRename& record)
{
    VisitAny(m_dataRename, record);
}
void VisitorStrAnnihilator::Visit(StrDelete& record)
{
    VisitAny(m_delete, record);
}
void VisitorStrAnnihilator::Visit(StrFileRename& record)
{
    VisitAny(m_fileRename, record);
}
void VisitorStrAnnihilator::Visit(StrImageProcess& record)
{
    VisitAny(m_imageProcess, record);
}

bool VisitorStrAnnihilator::IsAnnihilated() const
{
    return m_annihilated;
}

} // namespace Kelvor::Brisken::BatchUndo
