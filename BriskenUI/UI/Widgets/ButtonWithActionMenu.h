#pragma once

#include <QList>
#include <QToolButton>

class QAction;
class QMenu;

namespace Kelvor::Brisken {

// A tool button that opens a menu of its actions centred under itself. Each action carries its
// translation key in the Sorvent::PropertyConstants::NAME property and shows its translation.
class ButtonWithActionMenu : public QToolButton {
    Q_OBJECT
public:
    explicit ButtonWithActionMenu(QWidget* parent = nullptr);
    ~ButtonWithActionMenu() override;

    void AddAction(QAction* action);
    virtual void UpdateText();

    QMenu* GetMenu() const { return m_menu; }
    // Where the menu's top-left corner goes for a button of that geometry and a menu that wide.
    static QPoint MenuPosition(QPoint const& bottomCentreGlobal, int menuWidth);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OpenMenu();

    QList<QAction*> m_actions;
    QMenu* m_menu;
};

} // namespace Kelvor::Brisken
