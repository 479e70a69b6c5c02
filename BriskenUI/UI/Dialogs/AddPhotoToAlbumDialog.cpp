/*
 * Shows the albums as a wrapped grid of tiles and lets the user accept one by button, double click
 * or key. The constructor takes the first model the factory returns, and only then sets up the
 * list, because the tile size and the selection model both come from it. A click stores the album
 * id that the caller reads after the dialog closes. Without a model the dialog still opens, with
 * an empty list.
 */
#include "BriskenUI/UI/Dialogs/AddPhotoToAlbumDialog.h"

#include "ui_AddPhotoToAlbumDialog.h"

#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/UI/Dialogs/VisibilityNotificationDelegate.h"
#include "BriskenUtil/UI/DialogKeys.h"

#include "Oskelt/WidgetStyle.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace Kelvor::Brisken {

AddPhotoToAlbumDialog::AddPhotoToAlbumDialog(IModelFactory* factory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::AddPhotoToAlbumDialog>())
{
    m_ui->setupUi(this);
    // Stays hidden until the scroll bar first reports a change of range.
    m_ui->labelForScrollBar->hide();
    connect(m_ui->listView->verticalScrollBar(), &QScrollBar::rangeChanged, m_ui->labelForScrollBar, &QWidget::show);
    connect(m_ui->addButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    m_ui->listView->viewport()->setAttribute(Qt::WA_Hover);
    // A view does not take ownership of its delegate, so the dialog is made its parent.
    m_ui->listView->setItemDelegate(new VisibilityNotificationDelegate(m_ui->listView, this));
    IModelFactory::Initialaizer init;
    init.parent = this;
    auto models = factory->CreateModel(IModelFactory::AllAlbumsPreviewSimple, init);
    if (!models.empty())
        m_ui->listView->setModel(models.front());
    SetupList();
}

AddPhotoToAlbumDialog::~AddPhotoToAlbumDialog() = default;

void AddPhotoToAlbumDialog::SetupList()
{
    auto* list = m_ui->listView;
    auto* model = list->model();
    list->setFrameShape(QFrame::NoFrame);
    list->setResizeMode(QListView::Adjust);
    // The model answers an invalid index with the tile size for the whole list. The grid adds 4
    // pixels each way, so a 100x80 tile gets a 104x84 cell.
    QSize const tile = model ? model->data(QModelIndex(), Qt::UserRole).toSize() : QSize();
    list->setGridSize(tile + QSize(4, 4));
    list->setWrapping(true);
    list->setFlow(QListView::LeftToRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setViewMode(QListView::IconMode);
    Util::RemoveMacFocusBorder(list);
    list->setIconSize(tile);
    if (!model)
        return;
    // Only a click sets the id; moving the current tile by keyboard leaves it as it was. A double
    // click delivers its first click beforehand, so the id is set by the time the dialog accepts.
    connect(list, &QListView::clicked, this, [this](QModelIndex const& index) {
        m_selectedAlbumId = index.model() ? index.data(Qt::UserRole + 1).toString() : QString();
    });
    auto* selection = list->selectionModel();
    // Keeps one tile selected: when a change would leave none, the tiles just deselected are
    // selected again. That second change finds a selection and stops there.
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [selection](QItemSelection const&, QItemSelection const& deselected) {
                if (!selection->hasSelection())
                    selection->select(deselected, QItemSelectionModel::Select);
            });
    connect(list, &QListView::doubleClicked, this, &QDialog::accept);
    // Highlights the new-album tile without a click, so the stored id stays empty, which is the
    // value that stands for this tile.
    list->setCurrentIndex(model->index(0, 0));
}

int AddPhotoToAlbumDialog::exec()
{
    // The size must be settled before centring, which uses it: a 400x300 dialog over a 1000x800
    // parent goes to (300, 250) in the parent's coordinates.
    adjustSize();
    updateGeometry();
    if (auto* owner = parentWidget())
        move(owner->mapToGlobal(QPoint(owner->width() / 2 - width() / 2, owner->height() / 2 - height() / 2)));
    return QDialog::exec();
}

QString AddPhotoToAlbumDialog::GetSelectedAlbumId() const
{
    return m_selectedAlbumId;
}

int AddPhotoToAlbumDialog::GetAlbumsCount() const
{
    auto const* model = m_ui->listView->model();
    // The new-album tile is a row but not an album, so five rows mean four albums.
    return model ? model->rowCount() - 1 : 0;
}

void AddPhotoToAlbumDialog::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
    HandleDialogKeys(
        *event, [this] { accept(); }, [this] { reject(); });
}

} // namespace Kelvor::Brisken
