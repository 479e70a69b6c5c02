#include "BriskenUI/UI/Dialogs/EditTagDialog.h"

#include "ui_EditTagDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/WidgetStyle.h"

#include <QKeyEvent>

namespace Kelvor::Brisken {

EditTagDialog::EditTagDialog(IModelFactory* factory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::EditTagDialog>()),
      m_factory(factory)
{
    m_ui->setupUi(this);
    m_ui->okButton->setEnabled(false);
    connect(m_ui->okButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    auto* list = m_ui->listView;
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setViewMode(QListView::ListMode);
    list->setAttribute(Qt::WA_Hover);
    Util::RemoveMacFocusBorder(list);
    list->installEventFilter(this);
    list->setFocus(Qt::OtherFocusReason);
}

EditTagDialog::~EditTagDialog() = default;

QAbstractItemModel* EditTagDialog::CreateListModel(int type, std::vector<QString> const& ids)
{
    IModelFactory::Initialaizer init;
    init.parent = this;
    init.ids = ids;
    auto models = m_factory->CreateModel(static_cast<IModelFactory::ModelType>(type), init);
    if (models.empty())
        return nullptr;
    m_ui->listView->setModel(models.front());
    return models.front();
}

void EditTagDialog::SetText(std::string const& title, std::string const& text)
{
    m_title = title;
    m_text = text;
    UpdateText();
}

void EditTagDialog::UpdateText()
{
    m_ui->mainTitleLabel->setText(tr(m_title.c_str()));
    m_ui->subTitleLabel->setText(tr(m_text.c_str()));
}

std::vector<QString> EditTagDialog::GetSelectedId() const
{
    std::vector<QString> ids;
    auto const* selection = m_ui->listView->selectionModel();
    if (!selection)
        return ids;
    for (auto const& index : selection->selectedIndexes())
        ids.push_back(index.data(Qt::UserRole + 1).toString());
    return ids;
}

bool EditTagDialog::HasSelection() const
{
    auto const* selection = m_ui->listView->selectionModel();
    return selection && !selection->selectedIndexes().isEmpty() && selection->hasSelection();
}

bool EditTagDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->listView && event->type() == QEvent::HoverMove)
        m_ui->listView->viewport()->update();
    return false;
}

void EditTagDialog::keyPressEvent(QKeyEvent* event)
{
    HandleDialogKeys(
        *event,
        [this] {
            if (m_ui->okButton->isEnabled())
                accept();
        },
        [this] { reject(); });
    QDialog::keyPressEvent(event);
}

void EditTagDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

} // namespace Kelvor::Brisken
