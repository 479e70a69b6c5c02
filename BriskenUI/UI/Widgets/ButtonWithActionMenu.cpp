/*
 * A click opens the menu under the button. The text of each action is looked up from the key in
 * its NAME property, once when it is added and again on a language change. Because the key stays
 * in the property, a new translation does not depend on the text now shown.
 */
#include "BriskenUI/UI/Widgets/ButtonWithActionMenu.h"

#include "SorventUtil/PropertyConstants.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace Kelvor::Brisken {
namespace {

constexpr int MENU_GAP = 10;

void TranslateAction(QAction* action)
{
    QByteArray const key = action->property(Sorvent::PropertyConstants::NAME).toString().toUtf8();
    action->setText(QCoreApplication::translate("Kelvor::Brisken::ButtonWithActionMenu", key.constData()));
}

} // namespace

ButtonWithActionMenu::ButtonWithActionMenu(QWidget* parent) : QToolButton(parent), m_menu(new QMenu(this))
{
    UpdateText();
    connect(this, &QToolButton::clicked, this, &ButtonWithActionMenu::OpenMenu, Qt::DirectConnection);
}

ButtonWithActionMenu::~ButtonWithActionMenu()
{
    // The menu may still be on screen inside its own event handling; it goes on a later turn.
    m_menu->setParent(nullptr);
    // Without a parent the menu is not destroyed along with the button's children, so deleteLater
    // decides when it goes.
    m_menu->deleteLater();
}

void ButtonWithActionMenu::AddAction(QAction* action)
{
    m_actions.append(action);
    TranslateAction(action);
    m_menu->addAction(action);
}

void ButtonWithActionMenu::UpdateText()
{
    for (QAction* action : m_actions)
        TranslateAction(action);
}

QPoint ButtonWithActionMenu::MenuPosition(QPoint const& bottomCentreGlobal, int menuWidth)
{
    // A bottom centre of (500, 300) and a menu 120 wide give (440, 310).
    return {bottomCentreGlobal.x() - menuWidth / 2, bottomCentreGlobal.y() + MENU_GAP};
}

void ButtonWithActionMenu::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

void ButtonWithActionMenu::OpenMenu()
{
    // The menu is sized to its actions first, because its width is needed to centre it.
    m_menu->adjustSize();
    m_menu->updateGeometry();
    QPoint const bottomCentre = mapToGlobal(QPoint(width() / 2, height()));
    m_menu->popup(MenuPosition(bottomCentre, m_menu->width()));
}

} // namespace Kelvor::Brisken
