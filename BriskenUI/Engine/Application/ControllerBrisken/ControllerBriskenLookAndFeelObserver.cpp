#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "Quolm/Application.h"

namespace Kelvor::Brisken {

void ControllerBrisken::ObserveLookAndFeel()
{
    m_impl->lookAndFeel = App::Application::GetLookAndFeel();
    if (m_impl->lookAndFeel)
        m_impl->lookAndFeel->AddObserver(this);
}

void ControllerBrisken::StopObservingLookAndFeel()
{
    if (m_impl->lookAndFeel)
        m_impl->lookAndFeel->RemoveObserver(this);
    m_impl->lookAndFeel = nullptr;
}

// Place names and dates of the grid come from the catalogue in the interface language.
void ControllerBrisken::OnLocaleChanged(std::string const&)
{
    if (!m_impl->dataSource || !m_impl->lookAndFeel)
        return;
    m_impl->dataSource->SetLocale(m_impl->lookAndFeel->locale());
    UpdatePreviewModel();
}

void ControllerBrisken::OnThemeChanged(std::string const&)
{}

} // namespace Kelvor::Brisken
