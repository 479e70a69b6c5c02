#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Kelvor::Brisken {

InfoTipBriskenWidget::InfoTipBriskenWidget(Sorvent::IToolTipProvider* provider, QWidget* placeAt,
                                           Sorvent::Position position)
    : InfoTipWidgetAbstract(provider, placeAt), m_text(new QLabel(this))
{
    m_text->setObjectName("textLabel");
    m_text->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(m_text, 1);
    top->addWidget(GetCloseButton(), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GetCheckBox());
    SetPosition(position);
}

QString InfoTipBriskenWidget::GetText() const
{
    return m_text->text();
}

void InfoTipBriskenWidget::UpdateText()
{
    InfoTipWidgetAbstract::UpdateText();
    m_text->setText(GetProvider() ? GetProvider()->GetDescription() : QString());
}

void InfoTipBriskenWidget::mouseReleaseEvent(QMouseEvent* event)
{
    InfoTipWidgetAbstract::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void InfoTipBriskenWidget::hideEvent(QHideEvent* event)
{
    InfoTipWidgetAbstract::hideEvent(event);
    // A balloon has no Qt parent, so nothing else would ever delete a hidden one.
    deleteLater();
}

} // namespace Kelvor::Brisken
