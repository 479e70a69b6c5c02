#pragma once

#include "BriskenUI/Engine/Application/DemoInfoProvider.h"

#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/UI/UIControllerUser.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IUndo.h"
#include "BriskenInt/LaunchMode.h"

#include "Crestal/ICrestalDrawer.h"
#include "Trivane/IProgressController.h"

#include <QWidget>

#include <memory>

namespace Kelvor::Sorvent {
class CoreEventHandlerUI;
}

namespace Kelvor::Brisken {

class BatchEffectApplierImpl;

// The row of effect buttons shown while photos are selected: each applies its action to every
// selected photo (and the tiles' context menus ask for the same over the bus).
class BatchProcessingWidget : public QWidget, private UIControllerUser, private DemoInfoProvider {
    Q_OBJECT
public:
    BatchProcessingWidget(IUIController& controller, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BatchProcessingWidget() override;

    // The controller of the progress bar that shows the runs and stops them; taken when the first
    // run starts.
    void SetProgressController(SP<Core::IProgressController> const& progress) { m_progress = progress; }
    // True while a run is in progress.
    bool IsProcessing() const;

signals:
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);
    void getUndo(SP<IUndo>& undo);

public slots:
    void OnApplyEffectClicked();
    void OnProcessData(LaunchMode mode, const QString& actionName, const DataModel& item);
    void OnProcessSelectedData(LaunchMode mode, const QString& actionName);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    void ProcessImpl(LaunchMode mode, QString const& actionName, DataModels const& items);
    void OnApplyEffectFinished(DataModels const& items, Crestal::ICrestalDrawer::Statistics const& statistics,
                               std::size_t unchanged);
    bool EnsureApplier();
    DataModels GetSelection() const;
    void Retranslate();

    std::unique_ptr<Form> m_form;
    IUIController& m_controller;
    std::unique_ptr<Sorvent::CoreEventHandlerUI> m_alert;
    SP<Core::IProgressController> m_progress;
    std::unique_ptr<BatchEffectApplierImpl> m_applier;
};

} // namespace Kelvor::Brisken
