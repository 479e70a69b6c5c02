/*
 * Fills a generated form with the provider's text and icon, on top of a base class that supplies
 * the check box, the close button and the delay. Most overrides run the base version first and
 * then add their part, so the description set here is the one that stays. Without a provider the
 * text and icon are empty. Hiding ends the balloon's life, so a hidden one must not be shown
 * again.
 */
#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"

#include "ui_InfoTipBriskenWidget.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace Kelvor::Brisken {

InfoTipBriskenWidget::InfoTipBriskenWidget(Sorvent::IToolTipProvider* provider, QWidget* placeAt,
                                           Sorvent::Position position)
    : InfoTipWidgetAbstract(provider, placeAt), m_form(std::make_unique<Ui_InfoTipBriskenWidget>())
{
    // Must come first: the layouts used below exist only after it.
    m_form->setupUi(this);
    SetPosition(position);
    SetHideDelay(HIDE_DELAY_MS);
    m_form->checkLayout->addWidget(GetCheckBox());
    m_form->closeButtonLayout->addWidget(GetCloseButton());
    setAttribute(Qt::WA_ShowWithoutActivating);
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
InfoTipBriskenWidget::~InfoTipBriskenWidget() = default;

QString InfoTipBriskenWidget::GetText() const
{
    return m_form->tipInfoLabel->text();
}

QString InfoTipBriskenWidget::Description() const
{
    return GetProvider() ? GetProvider()->GetDescription() : QString();
}

void InfoTipBriskenWidget::PrepareUI(bool full)
{
    InfoTipWidgetAbstract::PrepareUI(full);
    m_form->tipInfoLabel->setText(Description());
    m_form->iconLabel->setPixmap(GetProvider() ? QPixmap(GetProvider()->GetIconPath()) : QPixmap());
    m_form->topFrame->setVisible(full);
    m_form->bottomFrame->setVisible(full);
}

void InfoTipBriskenWidget::UpdateText()
{
    InfoTipWidgetAbstract::UpdateText();
    m_form->tipInfoLabel->setText(Description());
}

void InfoTipBriskenWidget::mouseReleaseEvent(QMouseEvent* event)
{
    InfoTipWidgetAbstract::mouseReleaseEvent(event);
    emit clicked();
}

// A key pressed on the balloon stays with it; losing the focus leaves it shown.
void InfoTipBriskenWidget::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void InfoTipBriskenWidget::focusOutEvent(QFocusEvent*)
{}

void InfoTipBriskenWidget::hideEvent(QHideEvent* event)
{
    InfoTipWidgetAbstract::hideEvent(event);
    // A balloon has no Qt parent, so nothing else would ever delete a hidden one.
    deleteLater();
}

void InfoTipBriskenWidget::changeEvent(QEvent* event)
{
    InfoTipWidgetAbstract::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This sets the form's own texts again, so the description has to follow it.
    m_form->retranslateUi(this);
    m_form->tipInfoLabel->setText(Description());
}

} // namespace Kelvor::Brisken
