/*
 * Puts the form's widgets in place and labels them, once in the constructor and again on each
 * language change. SetTexts runs after retranslateUi, so the label's text set here is the one that
 * stays.
 */
#include "BriskenUI/UI/Search/BackButtonWidget.h"

#include "ui_BackButtonWidget.h"

#include <QEvent>

namespace Kelvor::Brisken {

char const* const BackButtonWidget::BACK_TEXT = QT_TR_NOOP("Back");

BackButtonWidget::BackButtonWidget(IControlPanelBuilder::Initializer const& initializer, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui_BackButtonWidget>())
{
    m_form->setupUi(this);
    setObjectName(initializer.objectName.isEmpty() ? initializer.text : initializer.objectName);
    SetTexts();
    // Without a click function the arrow stays unconnected. The lambda keeps its own copy, so it
    // does not depend on the initializer after construction.
    if (initializer.onClick)
        connect(m_form->btnBack, &QToolButton::clicked, this, [click = initializer.onClick] { click(); });
}

BackButtonWidget::~BackButtonWidget() = default;

void BackButtonWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    SetTexts();
}

void BackButtonWidget::SetTexts()
{
    m_form->label->setText(tr(BACK_TEXT));
}

} // namespace Kelvor::Brisken
