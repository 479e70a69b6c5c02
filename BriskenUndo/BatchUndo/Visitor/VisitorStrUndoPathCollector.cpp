/*
 * Works out the path of each edit record's undo copy from its stored form and skips the other
 * record types.
 */
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrUndoPathCollector.h"

#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"
#include "BriskenUndo/BatchUndo/Util.h"

namespace Kelvor::Brisken::BatchUndo {

VisitorStrUndoPathCollector::VisitorStrUndoPathCollector(std::vector<ioPath>& paths) : m_paths(paths)
{}

void VisitorStrUndoPathCollector::Visit(StrDataRename&)
{}
void VisitorStrUndoPathCollector::Visit(StrDelete&)
{}
void VisitorStrUndoPathCollector::Visit(StrFileRename&)
{}

void VisitorStrUndoPathCollector::Visit(StrImageProcess& record)
{
    std::vector<UndoStrImageProcessData> rows;
    // The row is read here and not stored, so the step id plays no part; front() needs the record
    // to have added one.
    record.UpdateSourceData(0, rows);
    m_paths.push_back(GetUndoPath(rows.front().old_value, false) / rows.front().temp_path);
}

} // namespace Kelvor::Brisken::BatchUndo
