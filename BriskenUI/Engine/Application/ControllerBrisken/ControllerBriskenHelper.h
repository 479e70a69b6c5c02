#pragma once

#include "BriskenUI/Engine/Application/NotificationType.h"

#include "BriskenInt/ItemType.h"

#include "Oskelt/AlertBox.h"

#include <QMessageBox>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace Kelvor::Sorvent {
class IToolTipProvider;
}

namespace Kelvor::Brisken {

enum class BriskenState : std::int32_t;
class IUIController;

// What the controller's commands share: asking the user and reporting usage statistics.
class ControllerBriskenHelper {
public:
    // A modal box over the main window in the product's look; returns the pressed button.
    static QMessageBox::StandardButton ShowMessageBox(Util::AlertBox::Level level, QString const& title,
                                                      QString const& text, QMessageBox::StandardButtons buttons);
    // Sends one named event to the workspace's statistics sink; nothing without a sink.
    static void SendStatistics(IUIController& uiController, std::string const& name,
                               std::map<std::string, std::string>&& parameters);
    // A completion toast without a Qt parent, for IUIController::ShowToolTip, which takes it over.
    // Outside a single-photo screen a click opens `id` (section `secondId`) and selects `ids` there.
    static Sorvent::IToolTipProvider* CreateNotificationProvider(NotificationType type, BriskenState state,
                                                                 ItemType itemType, QString const& name,
                                                                 unsigned long count, QString const& id,
                                                                 QString const& secondId,
                                                                 std::vector<QString> const& ids);
};

} // namespace Kelvor::Brisken
