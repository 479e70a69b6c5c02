/*
 * Lets the user enter a tag name and pick an icon, and accepts only when the name passes the
 * validator. The constructor wires the buttons and then loads the icon list from the factory. OK
 * stays disabled while the name is empty, and a taken name leaves the dialog open with a tip. The
 * caller reads the name and icon after exec().
 */
#include "BriskenUI/UI/Dialogs/CreateTagDialog.h"

#include "ui_CreateTagDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Model/INameValidator.h"
#include "BriskenUI/UI/Dialogs/ResourceIconDelegate.h"
#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/WidgetStyle.h"

#include <QKeyEvent>
#include <QToolTip>

namespace Kelvor::Brisken {
namespace {

int const ROLE_ICON_PATH = Qt::UserRole + 3;

} // namespace

CreateTagDialog::CreateTagDialog(IModelFactory* factory, INameValidator* validator, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::CreateTagDialog>()),
      m_validator(validator)
{
    m_ui->setupUi(this);
    // Needed because textChanged fires only on a change, so an untouched empty field would leave
    // OK enabled.
    m_ui->okBtn->setEnabled(false);
    connect(m_ui->okBtn, &QToolButton::clicked, this, &CreateTagDialog::OnOkClicked);
    connect(m_ui->cancelBtn, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_ui->inputNameLineEdit, &QLineEdit::textChanged, this,
            [this](QString const& text) { m_ui->okBtn->setEnabled(!text.isEmpty()); });
    m_ui->inputNameLineEdit->setValidator(CreateCatalogueNameValidator(m_ui->inputNameLineEdit));
    // A refused keystroke leaves the text as it was, so this signal is the one chance to explain
    // the refusal, in a tip at the field's middle.
    connect(m_ui->inputNameLineEdit, &QLineEdit::inputRejected, this, [this] {
        auto* field = m_ui->inputNameLineEdit;
        QToolTip::showText(field->mapToGlobal(QPoint(field->width() / 2, field->height() / 2)),
                           CatalogueNameRefusalText());
    });
    Util::RemoveMacFocusBorder(m_ui->inputNameLineEdit);
    Util::ApplyWidgetStyle(m_ui->cancelBtn, QStringLiteral("blueButtonOnView"), "styleTag");
    Util::ApplyWidgetStyle(m_ui->okBtn, QStringLiteral("greenButtonOnView"), "styleTag");
    IModelFactory::Initialaizer init;
    init.parent = this;
    auto models = factory->CreateModel(IModelFactory::IconTag, init);
    if (models.empty())
        return;
    // Stays null if the factory gave no model; GetIcon then returns an empty string.
    m_iconModel = models.front();
    m_ui->tagView->Setup(m_iconModel, new ResourceIconDelegate(m_iconModel, this), 0);
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
CreateTagDialog::~CreateTagDialog() = default;

QString CreateTagDialog::GetName() const
{
    return m_ui->inputNameLineEdit->text();
}

QString CreateTagDialog::GetIcon() const
{
    if (!m_iconModel)
        return {};
    return m_iconModel->index(m_ui->tagView->GetCurrentIndex(), 0).data(ROLE_ICON_PATH).toString();
}

void CreateTagDialog::OnOkClicked()
{
    // With a null validator every name that reaches this point is accepted.
    if (!m_validator || m_validator->Validate(GetName())) {
        accept();
        return;
    }
    auto* field = m_ui->inputNameLineEdit;
    QToolTip::showText(field->mapToGlobal(QPoint(field->width() / 2, field->height() / 2)),
                       tr("Tag with this name already exists!"));
}

void CreateTagDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler is not called, so Enter and Escape do only what this helper makes of
    // them.
    HandleOkCancelKeys(*event, *m_ui->okBtn, *m_ui->cancelBtn);
}

void CreateTagDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every icon of the grid can be seen and chosen.
    m_ui->tagView->ShowEveryIcon();
}

} // namespace Kelvor::Brisken
