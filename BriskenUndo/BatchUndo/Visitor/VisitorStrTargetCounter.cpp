/*
 * Hands the same header to each visited record, which decides for itself through UpdateItemCount
 * whether the count grows. The header is held by reference and must outlive the visitor; its count
 * is not reset here, so counting goes on from the caller's value.
 */
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrTargetCounter.h"

#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"
#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

namespace Kelvor::Brisken::BatchUndo {

VisitorStrTargetCounter::VisitorStrTargetCounter(UndoItem& header) : m_header(header)
{}

void VisitorStrTargetCounter::Visit(StrDataRename& record)
{
    record.UpdateItemCount(m_header);
}
void VisitorStrTargetCounter::Visit(StrDelete& record)
{
    record.UpdateItemCount(m_header);
}
void VisitorStrTargetCounter::Visit(StrFileRename& record)
{
    record.UpdateItemCount(m_header);
}
void VisitorStrTargetCounter::Visit(StrImageProcess& record)
{
    record.UpdateItemCount(m_header);
}

} // namespace Kelvor::Brisken::BatchUndo
