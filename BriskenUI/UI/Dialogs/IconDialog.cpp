/*
 * Runs a frameless dialog with a grid of icons and reports the path of the chosen one. The
 * constructor asks the factory for the icon model, finds the row of the present icon and hands
 * both to the grid. From then on each change of selection in the grid compares the new path with
 * the present one and enables or disables OK. After the dialog closes, the caller reads the choice
 * with GetIconPath.
 */
#include "BriskenUI/UI/Dialogs/IconDialog.h"

#include "ui_IconDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/UI/Dialogs/ResourceIconDelegate.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/WidgetStyle.h"

#include <QKeyEvent>

namespace Kelvor::Brisken {
namespace {

int const ROLE_ICON_PATH = Qt::UserRole + 3;

} // namespace

IconDialog::IconDialog(IModelFactory* factory, QString const& currentIconPath, QString const& titleText,
                       QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::IconDialog>()),
      m_currentIconPath(currentIconPath), m_titleText(titleText)
{
    m_ui->setupUi(this);
    // OK starts disabled and stays so if the factory returns no model.
    m_ui->okBtn->setEnabled(false);
    connect(m_ui->okBtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QToolButton::clicked, this, &QDialog::reject);
    // Connected before the grid is set up, because Setup already selects a row and reports it.
    connect(m_ui->iconView, &IconViewWidget::currentItemChange, this,
            [this](int row) { m_ui->okBtn->setEnabled(GetIconPath(row) != m_currentIconPath); });
    Util::ApplyWidgetStyle(m_ui->cancelBtn, QStringLiteral("blueButtonOnView"), "styleTag");
    Util::ApplyWidgetStyle(m_ui->okBtn, QStringLiteral("greenButtonOnView"), "styleTag");
    IModelFactory::Initialaizer init;
    init.parent = this;
    auto models = factory->CreateModel(IModelFactory::IconTag, init);
    if (!models.empty()) {
        // FindDefaultIndex and the handler above read the paths through m_iconModel, so it must be
        // set before either runs.
        m_iconModel = models.front();
        int const row = FindDefaultIndex();
        m_ui->iconView->Setup(m_iconModel, new ResourceIconDelegate(m_iconModel, this), row);
        // If the present icon is not in the model, row 0 is preselected; its path differs from the
        // present one, so OK is enabled at once.
        m_ui->okBtn->setEnabled(GetIconPath(row) != m_currentIconPath);
    }
    UpdateText();
}

IconDialog::~IconDialog() = default;

QString IconDialog::GetIconPath() const
{
    return GetIconPath(m_ui->iconView->GetCurrentIndex());
}

QString IconDialog::GetIconPath(int row) const
{
    if (!m_iconModel)
        return {};
    // A row of -1, which the grid gives when nothing is current, makes an invalid index and so an
    // empty path.
    return m_iconModel->index(row, 0).data(ROLE_ICON_PATH).toString();
}

int IconDialog::FindDefaultIndex() const
{
    int const count = m_iconModel ? m_iconModel->rowCount() : 0;
    for (int row = 0; row < count; ++row)
        if (GetIconPath(row) == m_currentIconPath)
            return row;
    return 0;
}

void IconDialog::UpdateText()
{
    m_ui->titleLabel->setText(tr(m_titleText.toUtf8().constData()));
}

void IconDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own key handler is not called, so its Enter and Escape handling does not run here.
    HandleOkCancelKeys(*event, *m_ui->okBtn, *m_ui->cancelBtn);
}

void IconDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every icon of the grid can be seen and chosen.
    m_ui->iconView->ShowEveryIcon();
}

} // namespace Kelvor::Brisken
