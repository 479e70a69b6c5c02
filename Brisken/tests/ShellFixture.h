#pragma once

#include "Brisken/Engine/Application/CustomizationBrisken.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/TempDir.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Testing {

// The shell's process-wide services over files of the test's own: the product's customisation
// values and two settings stores (general and product) in a temporary folder.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        Util::ObjectsConnector::Reset();
        // The main window builds the real workspace, which opens its catalogue in the data folder.
        qputenv("BRISKEN_DATA_DIR", m_data.Path().toUtf8());
        m_previousGeneral = App::Application::GetSettingsManager();
        m_previousProduct = App::Application::GetProductSettingsManager();
        m_previousCustomization = App::Application::GetCustomizationManager();
        App::Application::SetSettingsManager(App::SettingsManager::Create(GeneralFile()));
        App::Application::SetProductSettingsManager(App::SettingsManager::Create(ProductFile()));
        App::Application::SetCustomizationManager(
            std::make_shared<CustomizationBrisken>(ioPath(BRISKEN_CUSTOM_SETTINGS_PATH)));
    }

    ~ShellFixture() override
    {
        Util::AlertBox::SetAnswerProvider({});
        Util::ObjectsConnector::Reset();
        App::Application::SetSettingsManager(m_previousGeneral);
        App::Application::SetProductSettingsManager(m_previousProduct);
        App::Application::SetCustomizationManager(m_previousCustomization);
        qunsetenv("BRISKEN_DATA_DIR");
    }

    QString GeneralFile() const { return m_folder.File(QStringLiteral("Brisken.ini")); }
    QString ProductFile() const { return m_folder.File(QStringLiteral("Product.ini")); }
    // Every key with its value, as the files hold them now.
    static QVariantMap Stored(QString const& file)
    {
        QSettings settings(file, QSettings::IniFormat);
        QVariantMap values;
        for (QString const& key : settings.allKeys())
            values.insert(key, settings.value(key));
        return values;
    }
    TestSupport::TempDir const& Folder() const { return m_folder; }

    // The shipped customisation values with `links` (lines such as "KEY=value\n") added to their links,
    // written to the test's folder and made the program's.
    void UseCustomisationWithLinks(QByteArray const& links)
    {
        QFile shipped(QStringLiteral(BRISKEN_CUSTOM_SETTINGS_PATH));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray values = shipped.readAll();
        values.replace("[Links]\n", "[Links]\n" + links);
        QString const path = Folder().File(QStringLiteral("BriskenCustomSettings.ini"));
        QFile custom(path);
        ASSERT_TRUE(custom.open(QIODevice::WriteOnly));
        custom.write(values);
        custom.close();
        App::Application::SetCustomizationManager(std::make_shared<CustomizationBrisken>(ioPath(path.toStdString())));
    }

private:
    TestSupport::TempDir m_folder;
    TestSupport::TempDir m_data;
    std::shared_ptr<App::ISettingsManager> m_previousGeneral;
    std::shared_ptr<App::ISettingsManager> m_previousProduct;
    std::shared_ptr<App::ICustomizationManager> m_previousCustomization;
};

} // namespace Kelvor::Brisken::Testing
