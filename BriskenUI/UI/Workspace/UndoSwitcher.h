#pragma once

#include "BriskenUI/UI/Workspace/IUndoSwitcher.h"

#include "SorventUtil/CompareType.h"

#include <QWidget>

#include <memory>

class Ui_UndoWidgetWrapper;

namespace Kelvor::Sorvent {
class UndoWidget;
}

namespace Kelvor::Brisken {

class BatchUndoWidget;

// The workspace's undo area: the catalogue's batch undo buttons and the open photo's edit history,
// one of them shown at a time.
class UndoSwitcher : public QWidget, public IUndoSwitcher {
    Q_OBJECT

public:
    // The batch undo's journal must answer on the bus already (the batch undo buttons pull it).
    explicit UndoSwitcher(QWidget* parent);
    ~UndoSwitcher() override;

    void SwitchUndo(UndoSwitchMode mode) override;
    void DisableUndoWidget(bool disable) override;

    BatchUndoWidget* GetBatchUndoWidget() const;
    Sorvent::UndoWidget* GetSingleUndoWidget() const;

public slots:
    void OnCompareIsActivated(bool active, Sorvent::CompareType type);

private:
    std::unique_ptr<Ui_UndoWidgetWrapper> m_ui;
};

} // namespace Kelvor::Brisken
