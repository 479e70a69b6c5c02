#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Ui_WorkspaceWidget;

namespace Kelvor::Brisken {

class BriskenEventHandlerList;
class BriskenUiController;
class DemoController;
class InfoTipController;

// The catalogue workspace: the page the main window embeds as its content. It lays out the chrome and
// the empty stacks that the screen state machine fills, creates the objects that run the workspace and
// raises the first event.
class WorkspaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WorkspaceWidget() override;

    BriskenUiController* GetUiController() const { return m_uiController; }

signals:
    void notify(BriskenEvent& event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_WorkspaceWidget> m_form;
    QPointer<BriskenEventHandlerList> m_handlers;
    QPointer<BriskenUiController> m_uiController;
    QPointer<InfoTipController> m_infoTips;
    QPointer<DemoController> m_tours;
};

} // namespace Kelvor::Brisken
