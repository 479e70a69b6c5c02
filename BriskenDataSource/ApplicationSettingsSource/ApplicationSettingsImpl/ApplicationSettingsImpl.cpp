/*
 * Runs the hint statements on the shared connection, writes inside a transaction frame and reads
 * inside a read frame. The frames deal with failures and carry the label used for each operation,
 * so the bodies hold just the statement and the move of names to or from the carrier.
 */
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImpl/ApplicationSettingsImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifactApplicationSettings.h"
#include "BriskenDataSource/StoreFrame.h"

namespace Kelvor::Brisken {

namespace Frame = StoreFrame;

std::unique_ptr<ApplicationSettingsImplBase> ApplicationSettingsImpl::Create(
    SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<ApplicationSettingsImpl>(connection);
}

ApplicationSettingsImpl::ApplicationSettingsImpl(SP<Ambrel::IDataBaseConnection> const& connection)
    : ApplicationSettingsImplBase(connection)
{}

ApplicationSettingsImpl::~ApplicationSettingsImpl() = default;

void ApplicationSettingsImpl::AddShownDemo(IApplicationSettingsContainer const& container) const
{
    // Leaves before a transaction is started; front() below needs at least one name.
    if (container.GetDemoNames().empty())
        return;
    Frame::Write(*this, "ApplicationSettingsImpl: Add shown demo", [&](Ambrel::ISQLTransaction& transaction) {
        // One call stores one name: a carrier with "a" and "b" writes "a".
        transaction.Write(DatabaseArtifactApplicationSettings::InsertToShownDemoTable)
            ->Exec({{":name", container.GetDemoNames().front()}});
    });
}

void ApplicationSettingsImpl::GetAllShownDemo(IApplicationSettingsContainer& container) const
{
    Frame::Read("ApplicationSettingsImpl: Get all shown demo", [&] {
        std::vector<QString> names;
        auto reader = m_connection->Read(DatabaseArtifactApplicationSettings::SelectAllFromShownDemoTable, true);
        reader->Exec({});
        // The column is looked up once, ahead of the loop, and not for each row.
        int const name = reader->IndexOf("NAME", true);
        while (reader->Next())
            names.push_back(reader->Value(name).toString());
        // Set after the last row, so a read that breaks off midway leaves no partial list in the
        // carrier; an empty table gives an empty list.
        container.SetDemoNames(std::move(names));
    });
}

void ApplicationSettingsImpl::ResetShownDemo() const
{
    Frame::Write(*this, "ApplicationSettingsImpl: Remove all shown demo", [&](Ambrel::ISQLTransaction& transaction) {
        transaction.Write(DatabaseArtifactApplicationSettings::RemoveAllFromShownDemoTable)->Exec({});
    });
}

} // namespace Kelvor::Brisken
