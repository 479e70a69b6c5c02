#pragma once

#include "DataBase/QueryParameters.h"

#include <string>

namespace Kelvor::Ambrel {

// A statement whose rows the caller reads; holds the connection lock while it lives.
class ISQLReader {
public:
    virtual ~ISQLReader() = default;
    virtual ISQLReader& Exec(QueryParameters const& parameters) = 0;
    virtual bool Next() = 0;
    virtual QVariant Value(int column) const = 0;
    virtual int IndexOf(QString const& column, bool mustExist) const = 0;

    // Typed reads for loops over many rows; each gives exactly what it says in terms of Value.
    // Value(column).toString().
    virtual QString Text(int column) const { return Value(column).toString(); }
    // When Value(column) is a non-null text: puts its toString().toStdString() in text (a buffer
    // the caller reuses) and returns true. Otherwise returns false and leaves text alone.
    virtual bool Utf8(int column, std::string& text) const
    {
        QVariant const value = Value(column);
        if (value.userType() != QMetaType::QString || value.isNull())
            return false;
        text = value.toString().toStdString();
        return true;
    }
    // Value(column).toLongLong(), or 0 for NULL.
    virtual qlonglong Integer(int column) const { return Value(column).toLongLong(); }
};

} // namespace Kelvor::Ambrel
