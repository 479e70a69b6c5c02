#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IUndo.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QAbstractButton;
class QAction;
class Ui_BatchUndoWidget;

namespace Kelvor::Brisken {

// The undo and redo buttons of the workspace: they follow the batch undo journal that they pull over
// the bus, run its steps, pass its data notifications on to the bus and confirm every step with a tip.
class BatchUndoWidget : public QFrame, private UIControllerUser, private virtual IUndoEventHandler {
    Q_OBJECT

public:
    // The journal's owner must answer on the bus already; without a journal the construction fails.
    explicit BatchUndoWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BatchUndoWidget() override;

    void Retranslate();

signals:
    void getUndo(SP<IUndo>& undo);
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);

public slots:
    void OnUndoButtonClicked();
    void OnRedoButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* CreateAction(QAbstractButton* button, QString const& hotkeyTag, QString const& name);
    void UpdateTooltips();
    void ShowConfirmation(UndoRedoMode mode, UndoItem const& header) const;
    void ShowWarning(std::size_t count, QString const& message);

    void HandleChange(UndoRedoMode mode) override;
    void HandleDataUpdateBefore(UndoRedoMode mode, UndoItem const& header, DataModels const& items) override;
    void HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const& header, DataModels const& items) override;
    void HandleError(UndoRedoMode mode, std::size_t count, QString const& message) override;

    std::unique_ptr<Ui_BatchUndoWidget> m_ui;
    QPointer<QAction> m_undoAction;
    QPointer<QAction> m_redoAction;
    SP<IUndo> m_undo;
};

} // namespace Kelvor::Brisken
