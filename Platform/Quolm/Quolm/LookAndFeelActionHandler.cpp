/*
 * Builds the language menu from the manager's list and passes a choice back to it. The menu is
 * filled once, and the check marks then follow the clicks through an exclusive group.
 */
#include "Quolm/LookAndFeelActionHandler.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QVariant>

namespace Kelvor::App {

LookAndFeelActionHandler::LookAndFeelActionHandler(ILookAndFeelManager& manager) : m_manager(manager)
{
    addTag(QStringLiteral("lafMenu"));
}

QString LookAndFeelActionHandler::DisplayName(std::string const& locale)
{
    QLocale const language(QString::fromStdString(locale));
    QString name = language.nativeLanguageName();
    if (name.isEmpty())
        return QString::fromStdString(locale);
    // Some languages write their own name in lower case: "русский" becomes "Русский".
    name[0] = name[0].toUpper();
    return name;
}

void LookAndFeelActionHandler::apply(QObject& object)
{
    auto* menu = qobject_cast<QMenu*>(&object);
    if (!menu || object.property("lafMenu").toString() != QLatin1String("locale"))
        return;
    // A menu that already has actions is left alone, so applying the handler twice adds no
    // duplicates.
    if (!menu->actions().isEmpty())
        return;
    Fill(*menu);
}

void LookAndFeelActionHandler::Fill(QMenu& menu)
{
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    std::string const current = m_manager.locale();
    for (std::string const& locale : m_manager.availableLocales()) {
        QAction* action = menu.addAction(DisplayName(locale));
        action->setCheckable(true);
        action->setData(QString::fromStdString(locale));
        action->setChecked(locale == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, locale] {
            // Clicking the language already in use still triggers its action; nothing is switched
            // then.
            if (locale == m_manager.locale())
                return;
            m_manager.SetLocale(locale);
            // The name is read back from the manager, which may have chosen a fallback.
            emit localeChanged(m_manager.locale());
        });
    }
}

} // namespace Kelvor::App
