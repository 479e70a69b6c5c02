/*
 * Builds a fixed-size frameless dialog in code: a row with a close button on top and the feedback
 * form below it. The constructor makes the widgets, gives the form its sender and connects both
 * ways of closing. The widgets belong to the dialog through their Qt parents, so nothing is
 * deleted by hand.
 */
#include "Brisken/UI/FeedbackDialog.h"

#include "SorventUtil/FeedbackSenderWrapper.h"
#include "SorventUtil/FeedbackWidget.h"
#include "SorventUtil/TranslucentWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Kelvor::Brisken {

// Without a system frame there is no title bar to close the dialog with, so frameClose supplies
// the button.
FeedbackDialog::FeedbackDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FeedbackDialog"));
    resize(501, 336);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_7"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 6);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    outer->addWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frameClose = new QFrame(content);
    frameClose->setObjectName(QStringLiteral("frameClose"));
    auto* closeRow = new QHBoxLayout(frameClose);
    closeRow->setSpacing(0);
    closeRow->setContentsMargins(24, 7, 7, 0);
    closeRow->addStretch();
    m_close = new QToolButton(frameClose);
    m_close->setObjectName(QStringLiteral("toolButtonClose"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    closeRow->addWidget(m_close);
    column->addWidget(frameClose);
    m_form = new Sorvent::FeedbackWidget(content);
    m_form->setObjectName(QStringLiteral("frameFeedback"));
    m_form->setFrameShape(QFrame::NoFrame);
    m_form->setFrameShadow(QFrame::Raised);
    column->addWidget(m_form);
    // Has to follow the creation of m_close, which retranslateUi uses without a null check.
    retranslateUi();
    Sorvent::TranslucentWindow::Apply(this);
    m_form->SetSender(std::make_shared<Sorvent::FeedbackSenderWrapper>());
    connect(m_close, &QToolButton::clicked, this, &QDialog::close);
    // QDialog treats close() as a rejection, so exec() returns Rejected after a successful send
    // too; the result does not tell the two cases apart.
    connect(m_form, &Sorvent::FeedbackWidget::sent, this, &QDialog::close);
}

void FeedbackDialog::retranslateUi()
{
    setWindowTitle(QString());
    m_close->setText(QString());
}

void FeedbackDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace Kelvor::Brisken
