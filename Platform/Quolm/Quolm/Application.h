#pragma once

#include "Quolm/ILookAndFeelManager.h"
#include "Quolm/ISettingsManager.h"
#include "Quolm/URLKeys.h"

#include "Lusko/ICustomizationManager.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Kelvor::App {

// Process-wide accessors of the application framework: main window, settings, look and feel.
class Application {
public:
    // True while an installer of the program runs, when the program must not start. None can run on
    // this platform: the program is built and run from its checkout, with no installer, package or
    // install step of its own that could be replacing its files, so the answer is always false.
    static bool CheckRunnedInstaller();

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

    // The look and feel installed by the program; until then a built-in one (English).
    static void SetLookAndFeel(std::shared_ptr<ILookAndFeelManager> manager);
    // The product's customisation values; null until the program sets them.
    static std::shared_ptr<ICustomizationManager> GetCustomizationManager();
    static void SetCustomizationManager(std::shared_ptr<ICustomizationManager> manager);
    // The web address of a URL key or of a link name, from the customisation values; empty if none.
    static QString GetUrl(URLKeys const& key);
    static QString GetLinkAddress(QString const& linkName);
};

} // namespace Kelvor::App
