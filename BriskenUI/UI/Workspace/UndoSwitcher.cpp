/*
 * Holds two undo widgets from one form and shows at most one of them. Both start hidden, so the
 * area stays empty until SwitchUndo is called. A compare message from the bus disables only the
 * single undo widget, apart from DisableUndoWidget, which acts on the whole area.
 */
#include "BriskenUI/UI/Workspace/UndoSwitcher.h"

#include "ui_UndoWidgetWrapper.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/IObjectsConnectorID.h"

namespace Kelvor::Brisken {

UndoSwitcher::UndoSwitcher(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui_UndoWidgetWrapper>())
{
    m_ui->setupUi(this);
    m_ui->singleUndoWidget->hide();
    m_ui->batchUndoWidget->hide();
    Util::ObjectsConnector::registerReceiver(Sorvent::SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                             SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);
}

UndoSwitcher::~UndoSwitcher() = default;

void UndoSwitcher::SwitchUndo(UndoSwitchMode mode)
{
    // A mode other than BatchUndo shows the single undo widget.
    bool const batch = mode == UndoSwitchMode::BatchUndo;
    m_ui->batchUndoWidget->setVisible(batch);
    m_ui->singleUndoWidget->setVisible(!batch);
}

void UndoSwitcher::DisableUndoWidget(bool disable)
{
    setDisabled(disable);
}

BatchUndoWidget* UndoSwitcher::GetBatchUndoWidget() const
{
    return m_ui->batchUndoWidget;
}

Sorvent::UndoWidget* UndoSwitcher::GetSingleUndoWidget() const
{
    return m_ui->singleUndoWidget;
}

void UndoSwitcher::OnCompareIsActivated(bool active, Sorvent::CompareType)
{
    // Qt keeps a child that was disabled by itself disabled when its parent is enabled again, so
    // DisableUndoWidget(false) does not undo this.
    m_ui->singleUndoWidget->setDisabled(active);
}

} // namespace Kelvor::Brisken
