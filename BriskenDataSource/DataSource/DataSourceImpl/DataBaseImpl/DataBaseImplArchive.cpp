#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/StoreFrame.h"

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;

} // namespace

void DataBaseImpl::DeleteData(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::Deleted);
}

void DataBaseImpl::DeleteDataPermanently(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::DeletedPermanently);
}

void DataBaseImpl::RestoreData(IDataBaseContainer& container) const
{
    SetDeletedStatus(container, DeletedStatus::NotDeleted);
}

void DataBaseImpl::SetDeletedStatus(IDataBaseContainer& container, DeletedStatus status) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Set deleted status", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetDataIds());
        // The schema's trigger gives every item that enters the archive a new archive time; a stale
        // one that an item outside the archive still holds would make that insert fail.
        if (status == DeletedStatus::Deleted)
            transaction
                .Write(QString("DELETE FROM data_attr WHERE id_attr = 3 AND id_data IN (SELECT d.id FROM data d "
                               "JOIN %1 t ON t.id = d.id WHERE d.is_deleted != 1)")
                           .arg(table))
                ->Exec({});
        transaction.Write(DatabaseArtifact::TempUpdateDeletedStatus.arg(table))
            ->Exec({{":is_deleted", static_cast<int>(status)}});
    });
}

} // namespace Kelvor::Brisken
