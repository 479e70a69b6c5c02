/*
 * Prepares one Qt statement, binds its parameters by name, runs it and reads the result by column
 * number. Init comes first, then ExecImpl, then NextImpl before each row; ExecImpl also fills the
 * name-to-index map that IndexOfImpl searches. A failure to prepare, run or step is thrown as
 * Exception with the text from GetError.
 */
#include "DataBase/SQLQuery.h"

#include "DataBase/DateText.h"

#include "Velmora/Exception.h"

#include <QSqlError>
#include <QSqlRecord>

namespace Kelvor::Ambrel {

void SQLQuery::Init(QString const& statement, QSqlDatabase& database, bool forwardOnly)
{
    m_query = std::make_unique<QSqlQuery>(database);
    // Qt wants this set before the statement is prepared.
    m_query->setForwardOnly(forwardOnly);
    if (!m_query->prepare(statement))
        VELMORA_THROW(Exception, GetError().toStdString());
}

void SQLQuery::ExecImpl(QueryParameters const& parameters)
{
    for (auto const& [name, value] : parameters)
        m_query->bindValue(name, DateText::ToBindable(value), QSql::In);
    if (!m_query->exec())
        VELMORA_THROW(Exception, GetError().toStdString());
    QSqlRecord const record = m_query->record();
    // emplace keeps the first of equal names: columns id, name, id give id 0 and name 1, and the
    // third is reached by its number only.
    for (int i = 0; i < record.count(); ++i)
        m_columns.emplace(record.fieldName(i), i);
}

void SQLQuery::ReleaseStatement()
{
    m_query.reset();
}

// Qt's next() only returns false when a step fails; that failure is thrown, so a result cut
// short never passes for a whole one.
bool SQLQuery::NextImpl()
{
    if (m_query->next())
        return true;
    if (m_query->lastError().isValid())
        VELMORA_THROW(Exception, ("Unable to fetch row\n" + m_query->lastQuery() + "\n" + GetError()).toStdString());
    return false;
}

QVariant SQLQuery::ValueImpl(int column) const
{
    return m_query->value(column);
}

// Names match with case; an absent optional column gives -1.
int SQLQuery::IndexOfImpl(QString const& column, bool mustExist) const
{
    auto const found = m_columns.find(column);
    if (found != m_columns.end())
        return found->second;
    if (mustExist)
        VELMORA_THROW(Exception, ("The result has no column " + column + "\n" + m_query->lastQuery()).toStdString());
    return -1;
}

QString SQLQuery::GetError() const
{
    QSqlError const error = m_query->lastError();
    return error.driverText() + "\n" + m_query->lastQuery() + "\n" + error.databaseText();
}

} // namespace Kelvor::Ambrel
