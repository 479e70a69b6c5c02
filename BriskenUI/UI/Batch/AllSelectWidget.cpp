/*
 * Passes the clicks of two buttons on to the selecter and sets the buttons only from the count
 * that the selecter reports back, so they stay right however the selection changes.
 */
#include "BriskenUI/UI/Batch/AllSelectWidget.h"

#include "ui_AllSelectWidget.h"

#include "BriskenUI/Engine/Application/ISelecter.h"

#include "Oskelt/WidgetStyle.h"

#include <QEvent>

namespace Kelvor::Brisken {

AllSelectWidget::AllSelectWidget(ISelecter* selecter, bool green, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), Hotkeyable(parent), m_form(std::make_unique<Ui_AllSelectWidget>()),
      m_selecter(selecter)
{
    m_form->setupUi(this);
    OnCountSelectedChange(m_selecter->GetSelectedCount());
    // The signal belongs to the object behind the interface, hence the cast and the connection by
    // signal text.
    if (auto* source = dynamic_cast<QObject*>(m_selecter))
        connect(source, SIGNAL(countSelectedChange(int)), this, SLOT(OnCountSelectedChange(int)));
    connect(m_form->selectAllButton, &QToolButton::clicked, this, [this] { m_selecter->SelectAll(); });
    connect(m_form->resetSelectionButton, &QToolButton::clicked, this, [this] { m_selecter->UnselectAll({}); });
    QString const style = green ? "greenButtonOnGreenPanel" : "blueButtonOnBluePanel";
    Util::ApplyWidgetStyle(m_form->selectAllButton, style, "styleTag");
    Util::ApplyWidgetStyle(m_form->resetSelectionButton, style, "styleTag");
    BindHotkeys(this);
}

AllSelectWidget::~AllSelectWidget() = default;

void AllSelectWidget::OnCountSelectedChange(int count)
{
    m_form->resetSelectionButton->setVisible(count > 0);
    m_form->resetSelectionButton->setEnabled(count > 0);
    // With 3 of 10 selected both buttons are enabled, with 10 of 10 only the reset; an empty grid
    // (0 of 0) disables both.
    m_form->selectAllButton->setEnabled(count < m_selecter->GetCount());
}

void AllSelectWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

} // namespace Kelvor::Brisken
