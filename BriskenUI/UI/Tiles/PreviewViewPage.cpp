/*
 * Builds the tile grid out of a list view and helpers for sizes, row editors, rubber band and
 * keyboard, and decides from its own sum of row heights whether the vertical scroll bar shows. A
 * bar that appears or goes changes the tile width in PreviewSizeHelper, so both events reset the
 * view. The policy is worked out again for a new model, a changed height and the data-changed
 * channel.
 */
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"

#include "BriskenUI/UI/Tiles/PersistentEditorOpener.h"
#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"
#include "BriskenUI/UI/Tiles/RubberBandController.h"
#include "BriskenUI/UI/Tiles/TileDelegate.h"
#include "BriskenUI/UI/Tiles/TileKeyboardNavigator.h"
#include "ui_PreviewViewPage.h"

#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenUtil/Util/ShowHideSignalSender.h"

#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <memory>

namespace Kelvor::Brisken {
namespace {

int const RESET_GUARD_MS = 10;
int const OVERFLOW_TOLERANCE = 5;

// A reset that runs at most once per guard period; each caller gets a guard of its own.
std::function<void()> GuardedReset(QListView* view)
{
    // The flag is shared by the returned function, its copies and the pending timer, so it lives
    // as long as the last of them.
    auto guard = std::make_shared<bool>(false);
    return [view, guard] {
        if (*guard)
            return;
        view->reset();
        *guard = true;
        QTimer::singleShot(RESET_GUARD_MS, view, [guard] { *guard = false; });
    };
}

} // namespace

IPreviewViewPage* PreviewViewPage::Create(IUIController const& controller, QString const& objectName, QWidget* parent)
{
    auto* page = new PreviewViewPage(controller, parent);
    page->setObjectName(objectName);
    return page;
}

PreviewViewPage::PreviewViewPage(IUIController const& controller, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), m_form(std::make_unique<Ui_PreviewViewPage>())
{
    m_form->setupUi(this);
    QListView* view = m_form->previewView;
    m_sizeHelper = std::make_unique<PreviewSizeHelper>(*view);
    // Opener and delegate belong to the page, so nothing of the grid outlives it.
    auto* rubberBand = new RubberBandController(*view, *m_sizeHelper, this);
    auto* opener = new PersistentEditorOpener(*view, rubberBand, this);
    view->setItemDelegate(new TileDelegate(*opener, *view, controller, *m_sizeHelper, this));
    m_keyboard = new TileKeyboardNavigator(*view, this);
    SetUpView();
    auto* watcher = new Util::ShowHideSignalSender(view->verticalScrollBar());
    // The two guards are separate: a hide within 10 ms of a show still resets the view, while a
    // second show in that time does not.
    connect(watcher, &Util::ShowHideSignalSender::wasShown, this, GuardedReset(view));
    connect(watcher, &Util::ShowHideSignalSender::wasHidden, this, GuardedReset(view));
    // The leading 1 is what Qt's SLOT macro puts before a signature. The slot is found by this
    // text, so renaming it means changing the string too.
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_CHANGED, this, "1UpdateScrollBarPolicy()",
                                             false);
    Util::RemoveMacFocusBorder(view);
}

// Defined here because the unique_ptr members point to types that the header only declares.
PreviewViewPage::~PreviewViewPage() = default;

void PreviewViewPage::SetUpView()
{
    QListView* view = m_form->previewView;
    view->setResizeMode(QListView::Adjust);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setSpacing(0);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // UpdateScrollBarPolicy is the one place that turns the bar on; Qt's as-needed rule is not
    // used.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QListView* PreviewViewPage::GetViewWidget() const
{
    return m_form->previewView;
}

QScrollBar* PreviewViewPage::GetVerticalScrollBar() const
{
    return m_form->previewView->verticalScrollBar();
}

int PreviewViewPage::GetTopRow() const
{
    QListView const* view = m_form->previewView;
    QRect const area(QPoint(0, 0), QPoint(view->viewport()->width() - 1, view->viewport()->height() - 1));
    // Walks diagonally from the corner until a row is hit, which gets past blank pixels at the top
    // or left. If no row lies on the way, the point ends up outside the viewport and the answer is
    // -1.
    QPoint point(0, 0);
    while (area.contains(point) && !view->indexAt(point).isValid())
        point += QPoint(1, 1);
    QModelIndex const index = view->indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void PreviewViewPage::Reset()
{
    m_form->previewView->reset();
}

QString PreviewViewPage::GetCurrentTileId() const
{
    return m_keyboard->GetCurrentId();
}

QWidget* PreviewViewPage::GetPageWidget()
{
    return this;
}

QStackedWidget* PreviewViewPage::GetSubTopStackedWidget() const
{
    return m_form->subTopStackedWidget;
}

QStackedWidget* PreviewViewPage::GetUnderSubTopStackedWidget() const
{
    return m_form->underSubTopStackedWidget;
}

QAbstractItemModel* PreviewViewPage::GetPreviewModel() const
{
    return m_form->previewView->model();
}

void PreviewViewPage::SetPreviewModel(QAbstractItemModel* model)
{
    m_form->previewView->setModel(model);
    // UpdateScrollBarPolicy returns early for a null model, so without this line the bar of the
    // former model could stay on.
    m_form->previewView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UpdateScrollBarPolicy();
}

void PreviewViewPage::ResetScrollBarPosition(BriskenState state)
{
    if (IdentitySettings::ScrollBarResetIsRequired(state))
        GetVerticalScrollBar()->setSliderPosition(0);
}

void PreviewViewPage::UpdateSize()
{
    QWidget* viewport = m_form->previewView->viewport();
    QSize const size = viewport->size();
    // The size ends as it was. The detour of one pixel is needed because Qt sends no resize event
    // for an unchanged size, and that event is what makes the view lay out its rows again.
    viewport->resize(size.width(), size.height() + 1);
    viewport->resize(size);
}

void PreviewViewPage::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (event->size().height() != event->oldSize().height())
        UpdateScrollBarPolicy();
}

void PreviewViewPage::UpdateScrollBarPolicy()
{
    QListView* view = m_form->previewView;
    QAbstractItemModel const* model = view->model();
    if (!model)
        return;
    int const rows = model->rowCount();
    if (rows < 1) {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    QMargins const margins = view->contentsMargins();
    int const height = view->height();
    // A row of tiles includes a gap of 10 below it, and the last gap need not fit. Without
    // margins, three rows of 169 add up to 497, so a view 500 high holds them.
    int total = margins.top() + margins.bottom() - m_sizeHelper->GetSpacing().height();
    for (int row = 0; row < rows; ++row) {
        total += m_sizeHelper->SizeHint(QStyleOptionViewItem(), model->index(row, 0)).height();
        if (total <= height)
            continue;
        bool const alreadyOn = view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        if (!alreadyOn && total - height >= OVERFLOW_TOLERANCE)
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return;
    }
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace Kelvor::Brisken
