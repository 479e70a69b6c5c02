#pragma once

#include "DataBase/IDataBaseConnection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvor::Brisken {

// Base of every catalogue store: the shared connection, named transactions on it, and the id of
// the display locale that the localized statements bind.
class DatabaseUser {
public:
    explicit DatabaseUser(SP<Ambrel::IDataBaseConnection> const& connection);
    virtual ~DatabaseUser();

    std::unique_ptr<Ambrel::ISQLTransaction> StartTransaction(std::string const& name) const;
    // Looks the locale name up in the geo table Locale; keeps the previous id when it is not there.
    // Failures of the SQL layer are logged, never thrown.
    void SetLocale(std::string const& localeName);

protected:
    SP<Ambrel::IDataBaseConnection> m_connection;
    std::int32_t m_localeId;
};

} // namespace Kelvor::Brisken
