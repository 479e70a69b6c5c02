/*
 * Keeps the current language and theme and turns them into installed Qt translators and an
 * expanded style sheet. SetLocale settles on an offered locale, swaps the translators and then
 * tells the observers, so they already read texts in the new language. SetTheme only stores the
 * name and tells them; the sheet is read from the resources when styleSheet is called.
 */
#include "Quolm/LookAndFeelManager.h"

#include "Quolm/LookAndFeelObservers.h"
#include "Quolm/ThemePalette.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Kelvor::App {
namespace {

std::vector<std::string> const LOCALES = {"en_US", "ru_RU"};
std::vector<std::string> const THEMES = {"DarkBrisken"};

// Gives null when the catalogue cannot be loaded, and the caller then skips that module.
std::unique_ptr<QTranslator> LoadCatalogue(std::string const& module, QString const& locale)
{
    auto translator = std::make_unique<QTranslator>();
    bool loaded = false;
    if (module == "qt") {
        // Qt's own catalogues are looked up by the two-letter language: "ru_RU" gives "qtbase_ru".
        loaded = translator->load(QStringLiteral("qtbase_") + locale.left(2),
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    } else {
        QString const name = QString::fromStdString(module);
        loaded = translator->load(QStringLiteral(":/%1/translations/%1_%2.qm").arg(name, locale));
    }
    return loaded ? std::move(translator) : nullptr;
}

} // namespace

class LookAndFeelManager::Impl {
public:
    explicit Impl(std::list<std::string> const& modules) : modules(modules) {}

    void Remove()
    {
        // Taken off the application first, since clear() destroys the translators it would still
        // point to.
        for (auto const& translator : installed)
            QCoreApplication::removeTranslator(translator.get());
        installed.clear();
    }

    // English has catalogues too: they word the texts that the code names by key. They lie under
    // every other language, which is asked first, so a key it lacks still reads as English.
    void Install(std::string const& locale)
    {
        Remove();
        if (locale != "en_US")
            Load("en_US");
        Load(locale);
    }

    void Load(std::string const& locale)
    {
        // Qt asks the translator installed last first, so for the same text a later module of the
        // list wins over an earlier one.
        for (std::string const& module : modules)
            if (auto translator = LoadCatalogue(module, QString::fromStdString(locale))) {
                QCoreApplication::installTranslator(translator.get());
                installed.push_back(std::move(translator));
            }
    }

    std::list<std::string> modules;
    // Guards locale and theme; mutable because const getters lock it too.
    mutable std::mutex mutex;
    std::string locale = "en_US";
    std::string theme = THEMES.front();
    std::vector<std::unique_ptr<QTranslator>> installed;
    LookAndFeelObservers observers;
};

// No catalogue is installed yet, although the locale already reads "en_US"; the first SetLocale
// does that.
LookAndFeelManager::LookAndFeelManager(QString const&, std::string const&, std::list<std::string> const& modules,
                                       std::list<std::string> const&)
    : m_impl(std::make_unique<Impl>(modules))
{}

LookAndFeelManager::~LookAndFeelManager()
{
    m_impl->Remove();
}

std::string LookAndFeelManager::locale() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->locale;
}

void LookAndFeelManager::SetLocale(std::string const& locale)
{
    bool const offered = std::find(LOCALES.begin(), LOCALES.end(), locale) != LOCALES.end();
    std::string const chosen = offered ? locale : LOCALES.front();
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // The test on installed lets a first SetLocale("en_US") through: the name equals the
        // default, but its catalogues are still to be loaded.
        if (chosen == m_impl->locale && !m_impl->installed.empty())
            return;
        // That first call for "en_US" therefore installs catalogues without telling the observers.
        changed = chosen != m_impl->locale;
        m_impl->locale = chosen;
    }
    // Runs after the lock is released, as does the notification: an observer that calls locale()
    // would otherwise lock the same non-recursive mutex again and hang.
    m_impl->Install(chosen);
    if (changed)
        m_impl->observers.NotifyLocale(chosen);
}

void LookAndFeelManager::AddObserver(ILookAndFeelObserver* observer)
{
    m_impl->observers.Add(observer);
}

void LookAndFeelManager::RemoveObserver(ILookAndFeelObserver* observer)
{
    m_impl->observers.Remove(observer);
}

std::vector<std::string> LookAndFeelManager::availableLocales() const
{
    return LOCALES;
}

std::vector<std::string> LookAndFeelManager::availableThemes() const
{
    return THEMES;
}

std::string LookAndFeelManager::theme() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->theme;
}

void LookAndFeelManager::SetTheme(std::string const& theme)
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (theme == m_impl->theme)
            return;
        m_impl->theme = theme;
    }
    // Told outside the lock, so an observer may call theme() or styleSheet() from its callback.
    m_impl->observers.NotifyTheme(theme);
}

// A theme is its main sheet followed by the sheet that gives the buttons their icons; the "@name"
// tokens of both become the palette's colours and lengths.
std::string LookAndFeelManager::styleSheet() const
{
    QString const name = QString::fromStdString(theme());
    QByteArray sheet;
    for (QString const& path :
         {QStringLiteral(":/Quolm/themes/%1.qss"), QStringLiteral(":/Quolm/themes/%1/Icons.qss")}) {
        QFile file(path.arg(name));
        // A sheet that cannot be opened is skipped. The line break keeps the end of the first
        // sheet apart from the start of the second.
        if (file.open(QIODevice::ReadOnly))
            sheet += file.readAll() + '\n';
    }
    return ExpandThemeTokens(QString::fromUtf8(sheet.trimmed())).toStdString();
}

int LookAndFeelManager::InstalledCatalogues() const
{
    return static_cast<int>(m_impl->installed.size());
}

} // namespace Kelvor::App
