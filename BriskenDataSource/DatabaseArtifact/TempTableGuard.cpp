/*
 * Creates uniquely named scratch tables and fills them with ids or pairs of ids, all inside one
 * transaction that a guard opens when constructed and commits when destroyed. The names returned
 * are meant for use while the guard lives, as its destructor empties the tables.
 */
#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

#include <atomic>
#include <cstdint>

namespace Kelvor::Brisken {

namespace {

// Shared by all guards, so that two of them, even on different threads, never get the same table
// name.
std::atomic<std::uint64_t> s_tableCounter{0};

} // namespace

struct TempTableGuard::Impl {
    explicit Impl(Ambrel::IDataBaseConnection& db)
        : connection(db), transaction(db.StartTransaction("Temparary tables"))
    {}

    // Held by reference: the connection must outlive the guard, whose destructor still uses it.
    Ambrel::IDataBaseConnection& connection;
    std::unique_ptr<Ambrel::ISQLTransaction> transaction;
    std::vector<QString> tables;
};

TempTableGuard::TempTableGuard(Ambrel::IDataBaseConnection& connection) : m_impl(std::make_unique<Impl>(connection))
{}

TempTableGuard::~TempTableGuard()
{
    // An exception leaving a destructor would end the program, so failures are logged. The commit
    // has its own try block and is attempted even when the clean-up fails.
    try {
        for (QString const& table : m_impl->tables) {
            m_impl->transaction->Write(QString("delete from %1").arg(table))->Exec({});
            m_impl->connection.EnqueueTableForDrop(table);
        }
    } catch (std::exception const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
    }
    try {
        m_impl->transaction->Commit();
    } catch (std::exception const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
    }
}

QString TempTableGuard::CreateTable(QString const& columns)
{
    QString const name = QString("tmp.t%1").arg(s_tableCounter.fetch_add(1));
    m_impl->transaction->Write(DatabaseArtifact::TempCreateTable.arg(name, columns))->Exec({});
    // Noted only once the table exists, so the destructor doesn't try to empty one whose creation
    // threw.
    m_impl->tables.push_back(name);
    return name;
}

QString TempTableGuard::CreateTableId(std::vector<QString> const& ids)
{
    QString const name = CreateTable("id varchar(36)");
    auto writer = m_impl->transaction->Write(DatabaseArtifact::TempInsertIntoTableIds.arg(name));
    for (QString const& id : ids)
        writer->Exec({{":id", id}});
    return name;
}

QString TempTableGuard::CreateTableChildren(std::vector<std::pair<QString, std::vector<QString>>> const& pairs)
{
    // One row for each parent and child: {A: [x, y], B: []} gives (A, x) and (A, y), and B leaves
    // no row.
    QString const name = CreateTable("id1 varchar(36), id2 varchar(36)");
    auto writer = m_impl->transaction->Write(DatabaseArtifact::TempInsertIntoTableIds2.arg(name));
    for (auto const& [parent, children] : pairs)
        for (QString const& child : children)
            writer->Exec({{":id1", parent}, {":id2", child}});
    return name;
}

} // namespace Kelvor::Brisken
