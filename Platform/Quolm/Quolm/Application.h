#pragma once

#include "Quolm/ILookAndFeelManager.h"
#include "Quolm/ISettingsManager.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Kelvor::App {

// Process-wide accessors of the application framework: main window, settings, look and feel.
class Application {
public:
    static QWidget* GetMainWindow();
    static void SetMainWindow(QWidget* window);

    // The preferences; made on first use over the user's INI file unless one was set.
    static std::shared_ptr<ISettingsManager> GetSettingsManager();
    static void SetSettingsManager(std::shared_ptr<ISettingsManager> manager);

    // Settings shared by the maker's products (view choices such as tiles per row); made on first
    // use over "Product.ini" beside the preferences unless one was set.
    static std::shared_ptr<ISettingsManager> GetProductSettingsManager();
    static void SetProductSettingsManager(std::shared_ptr<ISettingsManager> manager);

    static ILookAndFeelManager* GetLookAndFeel();

    // Folder of resources shipped beside the program (BRISKEN_RESOURCES_DIR overrides it).
    static QString GetResourcesPath();
};

} // namespace Kelvor::App
