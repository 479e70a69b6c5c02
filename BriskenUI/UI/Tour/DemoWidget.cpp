/*
 * Fills the tour balloon with the texts of one step and turns its button clicks into one signal,
 * stepFinished. ConfigureWidget stores the tour name and step numbers, and ShowTexts builds the
 * translation keys from them, so the texts can be rebuilt when the language changes. The balloon
 * does not advance by itself: the next step comes with another ConfigureWidget call.
 */
#include "BriskenUI/UI/Tour/DemoWidget.h"

#include "ui_DemoWidget.h"

#include "Oskelt/WidgetStyle.h"

#include <QCoreApplication>
#include <QEvent>

namespace Kelvor::Brisken {
namespace {

char const* const CONTEXT = "Kelvor::Brisken::DemoWidget";

QString Translate(QString const& key)
{
    QByteArray const utf8 = key.toUtf8();
    return QCoreApplication::translate(CONTEXT, utf8.constData());
}

} // namespace

DemoWidget::DemoWidget(QWidget* parent)
    : Sorvent::WidgetWithArrowBase(parent), m_form(std::make_unique<Ui_DemoWidget>())
{
    if (objectName().isEmpty())
        setObjectName("DemoWidget");
    m_form->setupUi(this);
    // A child of the page is not filled by the window system; the arrow's margin stays clear.
    m_form->contentFrame->setAutoFillBackground(true);
    // Only the close button sends forceStop as true and only the apply button sends approved as
    // true; OK and cancel send the same pair.
    connect(m_form->closeButton, &QToolButton::clicked, this, [this] { emit stepFinished(true, false); });
    connect(m_form->okButton, &QToolButton::clicked, this, [this] { emit stepFinished(false, false); });
    connect(m_form->cancelButton, &QToolButton::clicked, this, [this] { emit stepFinished(false, false); });
    connect(m_form->applyButton, &QToolButton::clicked, this, [this] { emit stepFinished(false, true); });
}

DemoWidget::~DemoWidget() = default;

void DemoWidget::ConfigureWidget(QString const& demoName, int step, int count, bool needApprove, QString const& style)
{
    Util::ApplyWidgetStyle(m_form->contentFrame, style, "styleTag");
    Util::ApplyWidgetStyle(this, style, "styleTag");
    m_form->contentFrame->setStyleSheet("margin: 0px;");

    m_form->approveFrame->setVisible(needApprove);
    m_form->okFrame->setVisible(!needApprove);
    m_form->stepLabel->setVisible(count >= 2);
    m_demoName = demoName;
    m_step = step;
    m_count = count;
    ShowTexts();
}

// A balloon shown while the language changes reads in the new language.
void DemoWidget::changeEvent(QEvent* event)
{
    Sorvent::WidgetWithArrowBase::changeEvent(event);
    // Before the first ConfigureWidget there is no tour name to build keys from.
    if (event->type() != QEvent::LanguageChange || m_demoName.isEmpty())
        return;
    // This puts the form's own texts back, so ShowTexts has to come after it.
    m_form->retranslateUi(this);
    ShowTexts();
}

void DemoWidget::ShowTexts()
{
    // Tour "Tags" at step 2 looks up "Tags_2" here and "Tags_Description_2" for the text below.
    m_form->nameLabel->setText(Translate(QString("%1_%2").arg(m_demoName).arg(m_step)));
    m_form->tipTextLabel->setText(Translate(QString("%1_Description_%2").arg(m_demoName).arg(m_step)));
    // The pattern is read from the property, as the label's text loses its placeholders once
    // filled.
    m_form->stepLabel->setText(m_form->stepLabel->property("TEXT").toString().arg(m_step).arg(m_count));
    // Step 2 of 3 reads "Continue"; step 3 of 3 and a single-step tour read "Ok".
    bool const more = m_count >= 2 && m_step < m_count;
    m_form->okButton->setText(
        QCoreApplication::translate(CONTEXT, more ? QT_TRANSLATE_NOOP("Kelvor::Brisken::DemoWidget", "Continue")
                                                  : QT_TRANSLATE_NOOP("Kelvor::Brisken::DemoWidget", "Ok")));
    adjustSize();
}

} // namespace Kelvor::Brisken
