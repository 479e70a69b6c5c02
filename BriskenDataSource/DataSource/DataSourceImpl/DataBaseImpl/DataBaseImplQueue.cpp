/*
 * Hands out queued analysis work and records its completion. Entries are added with
 * EnqueueProcess, read in limited batches, and reported back through SetQueueProcessed, which
 * moves finished work from process_queue to processed. The value of an entry is a bit mask of the
 * kinds of work, so an entry can be finished in part and stay queued for the rest. GetProcessed
 * reads the records back together with the file size and time that were stored when the work was
 * reported.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/StoreFrame.h"

#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::ISQLTransaction;

using StoreFrame::PathFrom;

} // namespace

// The container's integer value is the batch limit on input, and the rows found are added to its
// process data. File size and time are passed as 0 because the queue query supplies neither.
void DataBaseImpl::GetProcessQueue(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessQueue, true);
        reader->Exec({{":lim", container.GetIntValue()}});
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next())
            container.EnqueueProcessData(reader->Value(id).toString(), reader->Value(value).toInt(),
                                         PathFrom(reader->Value(path)), 0, 0);
    });
}

// Works like GetProcessQueue but returns the items directly and takes a position to continue from,
// so a caller can step through the queue without removing entries in between.
std::vector<ProcessQueueItem> DataBaseImpl::GetProcessQueueAfter(std::int64_t position, int count) const
{
    std::vector<ProcessQueueItem> items;
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessQueueAfter, true);
        reader->Exec({{":after", static_cast<qlonglong>(position)}, {":lim", count}});
        int const place = reader->IndexOf("POSITION", true);
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        while (reader->Next()) {
            items.emplace_back(reader->Value(id).toString(), reader->Value(value).toInt(),
                               PathFrom(reader->Value(path)), 0, 0);
            // The position is set after construction because the constructor call does not take
            // it. A caller can hand it back as the position argument of a later call.
            items.back().position = reader->Value(place).toLongLong();
        }
    });
    return items;
}

// Looks up the records for the ids in the container's id list, passed to the query through a
// temporary table. Unlike the queue reads, this fills in the stored file size and time of each
// item.
void DataBaseImpl::GetProcessed(IDataBaseContainer& container) const
{
    StoreFrame::Read("DataBaseImpl: Get process queue", [&] {
        TempTableGuard guard(*m_connection);
        QString const table = guard.CreateTableId(container.GetIdList());
        auto reader = m_connection->Read(DatabaseArtifact::SelectProcessed.arg(table), true);
        reader->Exec({});
        int const id = reader->IndexOf("ID", true);
        int const value = reader->IndexOf("VALUE", true);
        int const path = reader->IndexOf("PATH", true);
        int const size = reader->IndexOf("FILE_SIZE", true);
        int const time = reader->IndexOf("FILE_TIME", true);
        while (reader->Next())
            container.EnqueueProcessData(reader->Value(id).toString(), reader->Value(value).toInt(),
                                         PathFrom(reader->Value(path)), reader->Value(size).toULongLong(),
                                         static_cast<long>(reader->Value(time).toLongLong()));
    });
}

void DataBaseImpl::EnqueueProcess(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Enqueue process", [&](ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::InsertToProcessQueue);
        for (std::size_t i = 0; i < container.GetProcessQueueSize(); ++i)
            writer->Exec({{":id", container.GetProcessQueueId(i)},
                          {":value", static_cast<qlonglong>(container.GetProcessQueueMode(i))}});
    });
}

// Splits the reported items into those whose file exists and those whose file is gone, then
// updates the queue and the processed records set by set within one write callback. The order
// matters: finished bits are cleared first, and only then are emptied entries deleted.
void DataBaseImpl::SetQueueProcessed(IDataBaseContainer const& container) const
{
    StoreFrame::Write(*this, "DataBaseImpl: Set queue processed", [&](ISQLTransaction& transaction) {
        TempTableGuard guard(*m_connection);
        QString const done = guard.CreateTable("id varchar(36), file_size bigint, file_time bigint, value bigint");
        QString const gone = guard.CreateTable("id varchar(36)");
        {
            auto insertDone = transaction.Write(
                QString("insert into %1(id, file_size, file_time, value) values(:id, :file_size, :file_time, :value)")
                    .arg(done));
            auto insertGone = transaction.Write(DatabaseArtifact::TempInsertIntoTableIds.arg(gone));
            for (std::size_t i = 0; i < container.GetProcessQueueSize(); ++i) {
                ioPath const& path = container.GetProcessQueuePath(i);
                // The existence check comes before file_size and last_write_time, which need a
                // file to look at. An empty path counts as gone too.
                if (path.empty() || !path.exists()) {
                    insertGone->Exec({{":id", container.GetProcessQueueId(i)}});
                    continue;
                }
                insertDone->Exec({{":id", container.GetProcessQueueId(i)},
                                  {":file_size", static_cast<qulonglong>(path.file_size())},
                                  {":file_time", static_cast<qlonglong>(path.last_write_time())},
                                  {":value", static_cast<qlonglong>(container.GetProcessQueueMode(i))}});
            }
        }
        // Only the reported kinds leave the queue: kinds asked for after the worker read its entry stay.
        transaction
            .Write(QString("update process_queue set value = value & ~(select t.value from %1 t where t.id = "
                           "process_queue.id) where id in (select id from %1)")
                       .arg(done))
            ->Exec({});
        // An entry leaves only when no bits remain. With 7 queued and 3 reported, the update above
        // leaves 4 and the entry stays; with 7 reported it becomes 0 and is deleted here.
        transaction.Write(QString("delete from process_queue where value = 0 and id in (select id from %1)").arg(done))
            ->Exec({});
        // An item whose file is gone cannot be analysed: it leaves the queue without a record.
        transaction.Write(QString("delete from process_queue where id in (select id from %1)").arg(gone))->Exec({});
        // Earlier results count only while the file is unchanged. If the old record holds 4 and 3
        // is reported, an equal size and time give 7, while a different size or time gives just 3,
        // dropping results that belong to the former content. The left join lets items without an
        // earlier record through with their reported value, and the inner join with data keeps ids
        // that have no row there from getting a record.
        transaction
            .Write(QString("insert or replace into processed(id, file_size, file_time, value) "
                           "select t.id, t.file_size, t.file_time, "
                           "case when p.id is not null and p.file_size = t.file_size and p.file_time = t.file_time "
                           "then p.value | t.value else t.value end "
                           "from %1 t join data d on d.id = t.id left join processed p on p.id = t.id")
                       .arg(done))
            ->Exec({});
    });
}

} // namespace Kelvor::Brisken
