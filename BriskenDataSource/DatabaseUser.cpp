/*
 * Keeps a shared database connection for its users, opens transactions on it, and looks up the
 * numeric id of a locale by its name.
 */
#include "BriskenDataSource/DatabaseUser.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

// The locale id is -1 until SetLocale finds a row.
DatabaseUser::DatabaseUser(SP<Ambrel::IDataBaseConnection> const& connection) : m_connection(connection), m_localeId(-1)
{}

DatabaseUser::~DatabaseUser() = default;

std::unique_ptr<Ambrel::ISQLTransaction> DatabaseUser::StartTransaction(std::string const& name) const
{
    return m_connection->StartTransaction(name);
}

// An unknown name or a failed read throws no Exception to the caller and leaves the earlier id in
// place.
void DatabaseUser::SetLocale(std::string const& localeName)
{
    char const* const label = "DatabaseUser: Set locale";
    long long elapsed = 0;
    {
        Core::TimerSimple timer(elapsed);
        try {
            auto reader = m_connection->Read(DatabaseArtifact::SelectLocaleId, true);
            reader->Exec({{":locale_name", QString::fromStdString(localeName)}});
            if (reader->Next())
                m_localeId = reader->Value(0).toInt();
        } catch (Exception const& e) {
            LOG(ERROR) << label << " failed: " << DescriptionOrDefault(e);
        }
    }
    // Read after the inner block, once the timer is gone; 2500 is logged as 2 ms.
    VLOG(30) << label << " time " << elapsed / 1000 << " ms";
}

} // namespace Kelvor::Brisken
