#pragma once

#include "BriskenInt/LaunchMode.h"

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Brisken {

class IDataSource;
class IUIController;

struct ExportOptions {
    // How long the toast waits for the file manager to take the front before it is dropped.
    std::chrono::milliseconds notificationWait{3000};
    // Called on the GUI thread when the run has revealed its result (tests and callers that chain).
    std::function<void()> finished;
    // Whether the program has the front; the application's own state unless a test answers.
    std::function<Qt::ApplicationState()> applicationState;
};

// Copies the files of the given photos, albums or places into a folder that the user picks, off the
// GUI thread; then tidies up, reveals the result in the file manager and reports it. Returns once
// the copy has started; true when it has. Existing files are never overwritten.
bool Export(LaunchMode launchMode, std::vector<QString> const& ids, IUIController& uiController,
            std::shared_ptr<IDataSource> const& dataSource, ExportOptions const& options = {});

} // namespace Kelvor::Brisken
