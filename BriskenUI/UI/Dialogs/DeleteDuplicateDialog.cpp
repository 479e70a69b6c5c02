#include "BriskenUI/UI/Dialogs/DeleteDuplicateDialog.h"

#include "ui_DeleteDuplicateDialog.h"

namespace Kelvor::Brisken {

DeleteDuplicateDialog::DeleteDuplicateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::DeleteDuplicateDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, [this] { OnClicked(DeleteMode::Cancel); });
    connect(m_ui->databaseButton, &QPushButton::clicked, this, [this] { OnClicked(DeleteMode::Database); });
    connect(m_ui->driveButton, &QPushButton::clicked, this, [this] { OnClicked(DeleteMode::Drive); });
}

DeleteDuplicateDialog::~DeleteDuplicateDialog() = default;

void DeleteDuplicateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The theme's button texts come with the first show: the question grows to keep the spacers between
    // its buttons, so that the two deleting ones stand apart.
    resize(size().expandedTo(sizeHint()));
}

void DeleteDuplicateDialog::OnClicked(DeleteMode mode)
{
    m_mode = mode;
    close();
}

} // namespace Kelvor::Brisken
