#pragma once

// Statements that tests run on a connection of the database library.
// Header-only: a test executable that includes it links DataBase.

#include "DataBase/IDataBaseConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

namespace Kelvor::TestSupport {

// A connection name that no other connection of the process has.
inline QString UniqueConnectionName(QString const& prefix)
{
    static std::atomic<int> counter{0};
    return prefix + QString::number(counter.fetch_add(1));
}

// Runs one statement outside any transaction (DDL in tests).
inline void RunSql(Ambrel::IDataBaseConnection& connection, QString const& statement,
                   Ambrel::QueryParameters const& parameters = {})
{
    connection.Read(statement, true)->Exec(parameters);
}

// The first column of the first row; a null QVariant when there is no row.
inline QVariant Scalar(Ambrel::IDataBaseConnection const& connection, QString const& statement,
                       Ambrel::QueryParameters const& parameters = {})
{
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    return reader->Next() ? reader->Value(0) : QVariant();
}

// The statements that put the photos "p1", "p2", … in groups of `perGroup` made by an earlier similar-photo
// signature: its clusters and links, an empty analysis queue and no kept signature version.
inline QStringList GroupedUnderAnEarlierSignature(int photos, int perGroup)
{
    return {QString("INSERT INTO similar_photo_cluster (id, descriptor, cnt) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                    "ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i, x'0000803f', %2 FROM n")
                .arg(photos / perGroup)
                .arg(perGroup),
            QString("INSERT INTO l_similar_photo_cluster (id_data, id_cluster) SELECT id, (CAST(substr(id, 2) AS "
                    "INTEGER) - 1) / %1 + 1 FROM data WHERE id LIKE 'p%'")
                .arg(perGroup),
            "DELETE FROM process_queue", "DELETE FROM constant WHERE name = 'similar_signature_version'"};
}

} // namespace Kelvor::TestSupport
