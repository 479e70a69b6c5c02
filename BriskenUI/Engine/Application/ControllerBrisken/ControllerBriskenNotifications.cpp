#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

namespace Kelvor::Brisken {

void ControllerBrisken::ShowNotification(NotificationType type, ItemType itemType, QString const& name,
                                         unsigned long count, QString const& id, QString const& secondId,
                                         std::vector<QString> const& ids) const
{
    auto& ui = m_impl->uiController;
    ui.ShowToolTip(ControllerBriskenHelper::CreateNotificationProvider(type, ui.GetCurrentState(), itemType, name,
                                                                       count, id, secondId, ids));
}

} // namespace Kelvor::Brisken
