#pragma once

#include "Oskelt/AlertBox.h"

#include <QMessageBox>
#include <QString>

#include <map>
#include <string>

namespace Kelvor::Brisken {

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
};

} // namespace Kelvor::Brisken
