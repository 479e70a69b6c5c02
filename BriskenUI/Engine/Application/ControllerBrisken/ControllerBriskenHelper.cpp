#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"

#include "BriskenUI/Engine/Application/NotificationProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/IUIController.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Quolm/Application.h"

#include "SorventUtil/StyleAlertBox.h"

namespace Kelvor::Brisken {

QMessageBox::StandardButton ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Level level, QString const& title,
                                                                    QString const& text,
                                                                    QMessageBox::StandardButtons buttons)
{
    Util::AlertBox box(level, title, text, buttons, App::Application::GetMainWindow(),
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    return box.Exec();
}

void ControllerBriskenHelper::SendStatistics(IUIController& uiController, std::string const& name,
                                             std::map<std::string, std::string>&& parameters)
{
    auto* sink = uiController.GetStatisticsEventHandler();
    if (!sink)
        return;
    sink->Event(name, parameters);
}

Sorvent::IToolTipProvider* ControllerBriskenHelper::CreateNotificationProvider(
    NotificationType type, BriskenState state, ItemType itemType, QString const& name, unsigned long count,
    QString const& id, QString const& secondId, std::vector<QString> const& ids)
{
    auto* provider = new NotificationProvider(NotificationInitializer{type, itemType, name, count});
    if (!IsViewPhotoState(state))
        provider->SetEnableClick(NotificationTarget(id, secondId, ids, [] {}));
    return provider;
}

} // namespace Kelvor::Brisken
