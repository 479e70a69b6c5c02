/*
 * Joins the database connection of DatabaseUser with three hint operations that a concrete store
 * must supply, passing names through a container in both directions.
 */
#pragma once

#include "BriskenDataSource/ApplicationSettingsSource/IApplicationSettingsContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

namespace Kelvor::Brisken {

// Base of the onboarding-hint store.
class ApplicationSettingsImplBase : public DatabaseUser {
public:
    explicit ApplicationSettingsImplBase(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
    {}
    ~ApplicationSettingsImplBase() override = default;

    virtual void AddShownDemo(IApplicationSettingsContainer const& container) const = 0;
    // The container is the result: an implementation fills it, and the caller reads it afterwards.
    virtual void GetAllShownDemo(IApplicationSettingsContainer& container) const = 0;
    virtual void ResetShownDemo() const = 0;
};

} // namespace Kelvor::Brisken
