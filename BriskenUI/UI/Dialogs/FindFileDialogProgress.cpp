/*
 * Sets up a see-through panel that plays a spinner animation from the application's resources,
 * with its label kept hidden until the animation has been handed over.
 */
#include "BriskenUI/UI/Dialogs/FindFileDialogProgress.h"

#include "ui_FindFileDialogProgress.h"

namespace Kelvor::Brisken {

FindFileDialogProgress::FindFileDialogProgress(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FindFileDialogProgress>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->labelProgress->hide();
    m_ui->labelProgress->Init(QStringLiteral(":/BriskenUI/FindFileDialogProgress/spinner.gif"), false);
    m_ui->labelProgress->show();
}

// Defined here because unique_ptr needs the complete Ui class, which the header only declares.
FindFileDialogProgress::~FindFileDialogProgress() = default;

} // namespace Kelvor::Brisken
