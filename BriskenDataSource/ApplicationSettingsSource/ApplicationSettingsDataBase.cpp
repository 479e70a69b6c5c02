/*
 * Puts plain hint names into a carrier made for each call and hands it to the owned store, so
 * callers deal with strings and not with the store's container type. The store is the only state,
 * and what it throws passes through uncaught.
 */
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsDataBase.h"

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsIntermediary.h"

namespace Kelvor::Brisken {

std::unique_ptr<IApplicationSettingsSource> ApplicationSettingsDataBase::Create(
    std::unique_ptr<ApplicationSettingsImplBase>&& store)
{
    return std::make_unique<ApplicationSettingsDataBase>(std::move(store));
}

ApplicationSettingsDataBase::ApplicationSettingsDataBase(std::unique_ptr<ApplicationSettingsImplBase>&& store)
    : m_store(std::move(store))
{}

ApplicationSettingsDataBase::~ApplicationSettingsDataBase() = default;

void ApplicationSettingsDataBase::AddShownDemo(QString const& name) const
{
    ApplicationSettingsIntermediary carrier;
    // A single name becomes a list of one, even when it is an empty string, so the store's test
    // for an empty list lets it pass.
    carrier.SetDemoNames({name});
    m_store->AddShownDemo(carrier);
}

std::vector<QString> ApplicationSettingsDataBase::GetAllShownDemo() const
{
    ApplicationSettingsIntermediary carrier;
    m_store->GetAllShownDemo(carrier);
    // The list is copied out before the carrier goes; it is empty when the store set nothing.
    return carrier.GetDemoNames();
}

void ApplicationSettingsDataBase::ResetShownDemo() const
{
    m_store->ResetShownDemo();
}

} // namespace Kelvor::Brisken
