/*
 * Carries out the records of one step in two phases. Visiting a rename or an edit runs its Work at
 * once and notes a rename failure instead of stopping the step, while a deletion record also files
 * its data in m_work by status. Apply, called after the last visit, turns each filed group into
 * one signal on the bus.
 */
#include "BriskenUndo/BatchUndo/Visitor/VisitorStrApplier.h"

#include "BriskenUndo/BatchUndo/Str/StrDataRename.h"
#include "BriskenUndo/BatchUndo/Str/StrDelete.h"
#include "BriskenUndo/BatchUndo/Str/StrFileRename.h"
#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "BriskenUtil/Util/ExceptionRename.h"

#include "Oskelt/ObjectsConnector.h"

#include <glog/logging.h>

namespace Kelvor::Brisken::BatchUndo {
namespace {

// Being no template, this overload wins for edit records; the other types fall to the template
// below.
bool KeepsItsCopy(StrImageProcess const& record)
{
    return record.Check();
}

template <class Record>
bool KeepsItsCopy(Record const&)
{
    return false;
}

} // namespace

VisitorStrApplier::VisitorStrApplier(QObject* parent) : QObject(parent)
{
    using namespace BriskenInt::IObjectsConnectorID;
    // The leading 2 is what Qt's SIGNAL macro puts before a signature.
    Util::ObjectsConnector::registerEmitter(DELETE_DATA, this, "2deleteData(LaunchMode, const DataModels&, bool)",
                                            false);
    Util::ObjectsConnector::registerEmitter(DELETE_DATA_PERMANENTLY, this,
                                            "2deleteDataPermanently(LaunchMode, const DataModels&, bool)", false);
    Util::ObjectsConnector::registerEmitter(RESTORE_DATA, this, "2restoreData(LaunchMode, const DataModels&, bool)",
                                            false);
}

VisitorStrApplier::~VisitorStrApplier() = default;

template <class Record>
void VisitorStrApplier::WorkOrFail(Record& record)
{
    try {
        record.Work();
    } catch (Util::ExceptionRename const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
        m_failed.push_back(record.GetId());
        // The id is already among the failed ones; returning here leaves the record undropped and
        // out of m_dropped.
        if (KeepsItsCopy(record))
            return;
        record.Drop();
        m_dropped.push_back(record.GetId());
    }
}

void VisitorStrApplier::Visit(StrDataRename& record)
{
    WorkOrFail(record);
}

void VisitorStrApplier::Visit(StrDelete& record)
{
    record.UpdateWorkData(m_work);
    record.Work();
}

void VisitorStrApplier::Visit(StrFileRename& record)
{
    WorkOrFail(record);
}

void VisitorStrApplier::Visit(StrImageProcess& record)
{
    WorkOrFail(record);
}

std::vector<QString> const& VisitorStrApplier::Apply()
{
    // A map walks its keys in ascending order, so the order of sending follows the values of
    // DeletedStatus. m_work is not emptied, so a second call would send the requests again.
    for (auto const& [status, items] : m_work) {
        switch (status) {
        case DeletedStatus::NotDeleted:
            emit restoreData(LaunchMode::Undo, items, false);
            break;
        case DeletedStatus::Deleted:
            emit deleteData(LaunchMode::Undo, items, false);
            break;
        case DeletedStatus::DeletedPermanently:
            emit deleteDataPermanently(LaunchMode::Undo, items, false);
            break;
        }
    }
    return m_failed;
}

std::vector<QString> const& VisitorStrApplier::GetDropped() const
{
    return m_dropped;
}

} // namespace Kelvor::Brisken::BatchUndo
