/*
 * Asks for a name and passes clicks on as signals, without closing itself or judging the name.
 * Setup stores the untranslated texts, and UpdateText translates them again whenever the language
 * changes. OK is enabled only while the field holds text. Derived classes can swap the button
 * styles through RestyleButtons.
 */
#include "BriskenUI/UI/Dialogs/InputNameWidget.h"

#include "ui_InputNameWidget.h"

#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/WidgetStyle.h"

#include <QKeyEvent>

namespace Kelvor::Brisken {

InputNameWidget::InputNameWidget(QWidget* parent) : QFrame(parent), m_ui(std::make_unique<Ui::InputNameWidget>())
{
    m_ui->setupUi(this);
    m_ui->okButton->setEnabled(!m_ui->inputNameLineEdit->text().isEmpty());
    connect(m_ui->cancelButton, &QToolButton::clicked, this, &InputNameWidget::cancelButtonClicked);
    connect(m_ui->okButton, &QToolButton::clicked, this,
            [this] { emit okButtonClicked(m_ui->inputNameLineEdit->text()); });
    // textChanged also fires when code sets the text, so the button follows the field in both
    // cases.
    connect(m_ui->inputNameLineEdit, &QLineEdit::textChanged, this,
            [this](QString const& text) { m_ui->okButton->setEnabled(!text.isEmpty()); });
    m_ui->inputNameLineEdit->setValidator(CreateCatalogueNameValidator(m_ui->inputNameLineEdit));
    Util::RemoveMacFocusBorder(m_ui->inputNameLineEdit);
    // These are the styles for a frame inside a view; InputNameDialog replaces them in its own
    // constructor.
    RestyleButtons(QStringLiteral("blueButtonOnView"), QStringLiteral("greenButtonOnView"));
}

InputNameWidget::~InputNameWidget() = default;

void InputNameWidget::Setup(QString const& title, QString const& okText, QString const& cancelText)
{
    m_title = title;
    m_okText = okText;
    m_cancelText = cancelText;
    UpdateText();
}

void InputNameWidget::UpdateText()
{
    // tr looks the stored text up at run time under this class's context; a text without a
    // translation is shown as it was given.
    m_ui->inputNameLabel->setText(tr(m_title.toUtf8().constData()));
    m_ui->okButton->setText(tr(m_okText.toUtf8().constData()));
    m_ui->cancelButton->setText(tr(m_cancelText.toUtf8().constData()));
}

QPoint InputNameWidget::GetToolTipPosition() const
{
    auto const* field = m_ui->inputNameLineEdit;
    // The point lies on the field's lower edge, 100 pixels left of its right end: a field of 300
    // by 24 gives (200, 24) before mapping to the screen.
    return field->mapToGlobal(QPoint(field->width() - 100, field->height()));
}

void InputNameWidget::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(*event, *m_ui->okButton, *m_ui->cancelButton);
}

void InputNameWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The user can type at once without clicking into the field.
    m_ui->inputNameLineEdit->setFocus(Qt::OtherFocusReason);
}

void InputNameWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    UpdateText();
    m_ui->retranslateUi(this);
    // retranslateUi writes the texts of the form, so the caller's title and button texts have to
    // be set after it.
    UpdateText();
}

void InputNameWidget::RestyleButtons(QString const& cancelStyle, QString const& okStyle)
{
    Util::ApplyWidgetStyle(m_ui->cancelButton, cancelStyle, "styleTag");
    Util::ApplyWidgetStyle(m_ui->okButton, okStyle, "styleTag");
}

} // namespace Kelvor::Brisken
