/*
 * Fills a wrapping, left-to-right list with the entries of a chooser model and turns each change
 * to a valid current entry into a ForceSetPreviewModel event that carries the entry's id. The
 * constructor prepares the list, registers the notify signal on the bus and only then calls
 * SetupModel, which attaches the model and selects its starting row. That first selection takes
 * the same path as a later click, so building the strip already announces a preview model.
 */
#include "BriskenUI/UI/Workspace/PhotosOrAlbumsSelectorView.h"

#include "ui_PhotosOrAlbumsSelectorView.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"

#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include <QMouseEvent>

namespace Kelvor::Brisken {
namespace {

int const STATE_NONE = -2;

} // namespace

PhotosOrAlbumsSelectorView::PhotosOrAlbumsSelectorView(ISelecter*, IModelFactory* factory, QString const& id,
                                                       QString const& secondId, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), m_form(std::make_unique<Ui_PhotosOrAlbumsSelectorView>()), m_factory(factory)
{
    m_form->setupUi(this);
    QListView* view = m_form->buttonsView;
    view->setResizeMode(QListView::Adjust);
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list view gets its mouse events through its viewport, so a filter on the view itself would
    // not see the presses.
    view->viewport()->installEventFilter(this);
    Util::RemoveMacFocusBorder(view);
    // Must come before SetupModel, which already emits notify through SelectItem.
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)),
                                            false);
    SetupModel(id, secondId);
}

PhotosOrAlbumsSelectorView::~PhotosOrAlbumsSelectorView() = default;

void PhotosOrAlbumsSelectorView::SetupModel(QString const& id, QString const& secondId)
{
    IModelFactory::Initialaizer init;
    init.id = id;
    init.secondId = secondId;
    init.state = static_cast<BriskenState>(STATE_NONE);
    auto const models = m_factory->CreateModel(IModelFactory::PhotosOrAlbumsSelector, init);
    // Without a model the list has no selection model either, so later SelectItem calls return
    // early.
    if (models.empty())
        return;
    m_model = models.front();
    QListView* view = m_form->buttonsView;
    view->setModel(m_model);
    // setModel gives the view a new selection model, so the connection has to follow it.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PhotosOrAlbumsSelectorView::OnCurrentChanged, Qt::DirectConnection);
    // The invalid index addresses the model as a whole. An answer that is no number becomes 0, the
    // first row.
    int const row = m_model->data(QModelIndex(), ModelPhotosOrAlbumsSelector::RoleSelectedRow).toInt();
    SelectItem(m_model->index(row, 0));
}

void PhotosOrAlbumsSelectorView::SelectItem(QModelIndex const& index)
{
    QItemSelectionModel* selection = m_form->buttonsView->selectionModel();
    if (!selection)
        return;
    selection->select(index, QItemSelectionModel::Select);
    // Making the index current is what fires OnCurrentChanged; an index that is current already
    // announces nothing.
    m_form->buttonsView->setCurrentIndex(index);
}

void PhotosOrAlbumsSelectorView::OnCurrentChanged(QModelIndex const& current)
{
    // The current index turns invalid when the list loses its current entry, and then there is no
    // id to send.
    if (!current.isValid())
        return;
    QString const id = current.data(ModelPhotosOrAlbumsSelector::RoleId).toString();
    BriskenEvent event(BriskenEvent::ForceSetPreviewModel, {{BriskenEvent::KEY_ID, id}});
    emit notify(event);
}

// Only the left button chooses: other presses never reach the list.
bool PhotosOrAlbumsSelectorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form->buttonsView->viewport())
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        return false;
    // Returning true keeps the press from the list, while ignoring it leaves it open to the parent
    // widgets.
    event->ignore();
    return true;
}

} // namespace Kelvor::Brisken
