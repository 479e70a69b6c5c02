/*
 * Keeps the carrier's name list behind a private struct, which is created with the carrier and
 * freed with it.
 */
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsIntermediary.h"

namespace Kelvor::Brisken {

struct ApplicationSettingsIntermediary::Impl {
    std::vector<QString> names;
};

ApplicationSettingsIntermediary::ApplicationSettingsIntermediary() : m_impl(std::make_unique<Impl>())
{}

// Defaulted here, where Impl is complete, because unique_ptr must see the whole type to delete it.
ApplicationSettingsIntermediary::~ApplicationSettingsIntermediary() = default;

std::vector<QString> const& ApplicationSettingsIntermediary::GetDemoNames() const
{
    return m_impl->names;
}

void ApplicationSettingsIntermediary::SetDemoNames(std::vector<QString>&& names)
{
    m_impl->names = std::move(names);
}

} // namespace Kelvor::Brisken
