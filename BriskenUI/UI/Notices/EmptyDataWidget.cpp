#include "BriskenUI/UI/Notices/EmptyDataWidget.h"

#include "ui_EmptyDataWidget.h"

#include <QEvent>
#include <QPixmap>

namespace Kelvor::Brisken {

EmptyDataWidget::EmptyDataWidget(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Ui_EmptyDataWidget>())
{
    m_form->setupUi(this);
}

EmptyDataWidget::~EmptyDataWidget() = default;

void EmptyDataWidget::SetIconPath(QString const& path)
{
    m_form->iconLabel->setPixmap(QPixmap(path));
}

void EmptyDataWidget::SetMainLabelText(QString const& text, int count)
{
    m_mainText = text;
    m_count = count;
    m_form->textLabel->setText(tr(qUtf8Printable(m_mainText), nullptr, m_count));
}

void EmptyDataWidget::SetFootnoteLabelText(QString const& text)
{
    m_footnoteText = text;
    m_form->footnoteLabel->setText(tr(qUtf8Printable(m_footnoteText)));
}

void EmptyDataWidget::SetAddButtonVisible(bool visible, QString const& text)
{
    m_addButtonText = text;
    m_form->addButton->setText(tr(qUtf8Printable(m_addButtonText)));
    m_form->addButton->setVisible(visible);
    // One connection however often the caller sets the button up: a click is one emission.
    if (m_addButtonConnected)
        return;
    connect(m_form->addButton, &QToolButton::clicked, this, &EmptyDataWidget::addButtonClicked);
    m_addButtonConnected = true;
}

void EmptyDataWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    ApplyTranslations();
}

void EmptyDataWidget::ApplyTranslations()
{
    m_form->textLabel->setText(tr(qUtf8Printable(m_mainText), nullptr, m_count));
    m_form->footnoteLabel->setText(tr(qUtf8Printable(m_footnoteText)));
    m_form->addButton->setText(tr(qUtf8Printable(m_addButtonText)));
}

} // namespace Kelvor::Brisken
