#pragma once

#include "DataBase/QueryParameters.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <memory>

namespace Kelvor::Ambrel {

// The statement core shared by readers and writers: prepare once, bind by name, map result columns.
class SQLQuery {
protected:
    void Init(QString const& statement, QSqlDatabase& database, bool forwardOnly);
    void ExecImpl(QueryParameters const& parameters);
    bool NextImpl();
    QVariant ValueImpl(int column) const;
    int IndexOfImpl(QString const& column, bool mustExist) const;
    QString GetError() const;
    // Finalises the statement; readers call it before they let go of the connection lock.
    void ReleaseStatement();

private:
    std::unique_ptr<QSqlQuery> m_query;
    std::map<QString, int> m_columns;
};

} // namespace Kelvor::Ambrel
