/*
 * Builds the viewer page in code and runs it: a row chosen in the ribbon becomes the model's
 * current row, its file is requested with the openFile signal, and the controller given to
 * SetWorkspaceController is passed on to the entries of m_workspaceUsers. Setup must follow
 * construction, as the scale widget, action bar and slide show are made there. Paging, arrow keys,
 * slide show and reopening meet in OnRibbonViewClicked, which skips a photo that is already open.
 * m_opened and m_changedFiles remember visits and edits, and decide what to ask before an export
 * or on leaving.
 */
#include "BriskenUI/UI/Viewer/PreviewFrame.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewSimple.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Tiles/UnshownPhotoText.h"
#include "BriskenUI/UI/Viewer/FullScreenModeController.h"
#include "BriskenUI/UI/Viewer/ImageSwitcher.h"
#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"
#include "BriskenUI/UI/Viewer/SingleProcessingWidget.h"
#include "BriskenUI/UI/Viewer/ViewerSave.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/IUIController.h"
#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include "Quolm/Application.h"

#include "SorventUtil/CompareButton.h"
#include "SorventUtil/CusrsorGuardBlank.h"
#include "SorventUtil/DragTipController.h"
#include "SorventUtil/HotkeyableImpl.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/LayoutTools.h"
#include "SorventUtil/PaintDrawingTools.h"
#include "SorventUtil/PaintTools.h"
#include "SorventUtil/PlatformFileName.h"
#include "SorventUtil/StyleAlertBox.h"
#include "SorventUtil/UndoWidget.h"
#include "SorventUtil/WorkspaceScaleWidget.h"
#include "SorventUtil/WorkspaceView.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/scope_exit.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {

// The macro only marks the text for the translation tools. The constant keeps the source text, and
// UpdateText looks it up at run time under the same "PreviewFrame" context, so the two must stay
// in step.
QString const PreviewFrame::OVERLAY_TOOLTIP = QStringLiteral(QT_TRANSLATE_NOOP("PreviewFrame", "hold b"));
QString const PreviewFrame::SIDE_BY_SIDE_TOOLTIP = QStringLiteral(QT_TRANSLATE_NOOP("PreviewFrame", "Before / After"));

namespace {

// Roles shared with the model, whose values must match. With an invalid index they address the
// list as a whole; ROLE_DATA is also read from a single row for the info button, and
// ROLE_REFRESHED arrives in the model's dataChanged signal.
int const ROLE_INSERT_AFTER_CURRENT = Qt::UserRole + 2;
int const ROLE_PREVIEW_SIZE = Qt::UserRole + 3;
int const ROLE_CURRENT_ROW = Qt::UserRole + 4;
int const ROLE_CURRENT_DATA = Qt::UserRole + 5;
int const ROLE_DATA = Qt::UserRole + 6;
int const ROLE_ALL_DATA = Qt::UserRole + 7;
int const ROLE_REFRESHED = Qt::UserRole + 8;
QSize const RIBBON_ICON_SIZE(114, 80);
// Milliseconds offered in the scale widget; the chosen one comes back through
// OnActivateSlideShowMode to ImageSwitcher::SetDelay.
std::vector<int> const SLIDE_SHOW_DELAYS{3000, 5000, 10000};

// Two file names are the same photo when they match ignoring case and separators.
ioPath Path(QString const& fileName)
{
    return Sorvent::FromNative(FromQString(fileName.toLower()));
}

bool SamePhoto(QString const& a, QString const& b)
{
    return Path(a).utf8string() == Path(b).utf8string();
}

// OnBeforeWorkspaceControllerReset puts file names through the same conversion before it stores
// them in m_changedFiles, so the leave and save code can look a record up by this name.
std::string PlatformName(DataModel const& item)
{
    return Sorvent::GetPlatformFileName(item.path.utf8string());
}

// The variant carries a pointer, not a copy of the list, so callers read through it at once and do
// not keep it. The result is null when the model gives no such value, and callers have to test for
// that.
DataModels* AllData(QAbstractItemModel* model)
{
    auto const value = model->data(QModelIndex(), ROLE_ALL_DATA);
    return value.canConvert<DataModels*>() ? value.value<DataModels*>() : nullptr;
}

// Paints a ribbon item as its thumbnail only; the icon's modes mark the selected and hovered items.
class HoverFixItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override
    {
        if (!(option.state & QStyle::State_Enabled)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QIcon::Mode mode = QIcon::Normal;
        // Selection is tested before hover, so a selected item under the cursor keeps its selected
        // look.
        if (option.state & QStyle::State_Selected)
            mode = QIcon::Selected;
        else if (option.state & QStyle::State_MouseOver)
            mode = QIcon::Active;
        QIcon const icon = index.data(Qt::DecorationRole).value<QIcon>();
        // One pixel is left free on each side: a cell of 118 by 82 gives a target of 116 by 80.
        // The pixmap is asked for at the full cell size and scaled into the target by drawPixmap.
        QRect const target = option.rect.adjusted(1, 1, -1, -1);
        painter->drawPixmap(target, icon.pixmap(option.rect.size(), mode, QIcon::Off));
    }
};

// The hand tip of a zoomed photo, shown once as an onboarding tour.
class DragTip : public Sorvent::DragTipController, private DemoInfoProvider {
public:
    void ShowHandTip(bool show) override
    {
        // A request to hide does nothing here; only a request to show starts the demo, and only
        // while the tour is still enabled.
        if (show && IsEnabled())
            ShowDemo(DemoTypes::HAND, StartMode::Deferred);
    }
};

// Lets the action bar read and write photo records without knowing the model's roles. Reads go to
// the model at each call, so the bar gets the row that is current at that moment.
class SingleManipulationWidgetDataProviderImpl : public SingleManipulationWidgetDataProvider {
public:
    explicit SingleManipulationWidgetDataProviderImpl(QAbstractItemModel* model) : m_model(model) {}

    DataModel GetCurrentData() const override
    {
        return m_model->data(QModelIndex(), ROLE_CURRENT_DATA).value<DataModel>();
    }
    DataModels GetAllData() const override
    {
        // The list is copied, so the caller's result does not change with the model; a model
        // without a list gives an empty one.
        auto* all = AllData(m_model);
        return all ? *all : DataModels();
    }
    void SetData(DataModel const& data) override
    {
        m_model->setData(QModelIndex(), QVariant::fromValue(data), ROLE_DATA);
    }

private:
    QPointer<QAbstractItemModel> m_model;
};

QToolButton* MakeToolButton(QWidget* parent, char const* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    return button;
}

QFrame* MakeFrame(QWidget* parent, char const* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}

// The side-by-side compare draws each photo in its half of the photo view: each label spans its half,
// its text in the middle, and the spacer between them keeps what is left.
class HalvesLabels : public QObject {
public:
    // Made a child of the frame, so it goes when the frame goes and nobody has to hold it. The
    // view is watched as well as the frame because the view can move or resize while the frame
    // keeps its size.
    HalvesLabels(QWidget* frame, QWidget* view, QLabel* before, QLabel* after)
        : QObject(frame), m_frame(frame), m_view(view), m_before(before), m_after(after)
    {
        for (QLabel* label : {before, after})
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // The frame takes the width the page gives it; the labels' widths never hold the window wide.
        frame->setSizePolicy(QSizePolicy::Ignored, frame->sizePolicy().verticalPolicy());
        frame->installEventFilter(this);
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show counts too: the frame stays hidden until a side-by-side compare starts, and the
        // labels must be placed for the view's size at that time.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
            Place();
        return QObject::eventFilter(watched, event);
    }

private:
    void Place()
    {
        // For a frame 1000 wide with side margins of 12 and a view 800 wide that starts 100 from
        // the frame's left edge, half is 400 and both gaps are 88. Each label then gets a minimum
        // width of 488, and the two fill the 976 between the margins, leaving nothing for the
        // spacer.
        QMargins const margins = m_frame->layout() ? m_frame->layout()->contentsMargins() : QMargins();
        // The frame and the view are not ancestors of one another, and mapTo needs an ancestor, so
        // both positions are taken in their common window and subtracted.
        int const left =
            m_view->mapTo(m_frame->window(), QPoint()).x() - m_frame->mapTo(m_frame->window(), QPoint()).x();
        int const half = m_view->width() / 2;
        // A view that starts left of the layout's margin would give a negative gap; zero is used
        // instead.
        int const leftGap = std::max(0, left - margins.left());
        int const rightGap = std::max(0, m_frame->width() - margins.right() - left - m_view->width());
        m_before->setContentsMargins(leftGap, 0, 0, 0);
        m_before->setMinimumWidth(leftGap + half);
        m_after->setContentsMargins(0, 0, rightGap, 0);
        // The second half is what the integer division left over: a view 801 wide is split into
        // 400 and 401.
        m_after->setMinimumWidth(m_view->width() - half + rightGap);
    }

    QWidget* m_frame;
    QWidget* m_view;
    QLabel* m_before;
    QLabel* m_after;
};

// A default-constructed QMargins is all zeros, so callers that pass {} switch off the style's own
// margins.
template <class Layout>
Layout* MakeLayout(QWidget* parent, char const* name, int spacing, QMargins const& margins)
{
    auto* layout = new Layout(parent);
    layout->setObjectName(name);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

// The page's form, built in code with the object names that style sheets and the other parts select on.
struct PreviewFrame::Form {
    // The pointers own nothing: the widgets belong to their Qt parents, and BuildForm fills the
    // fields in before anything reads them.
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* horizontalFrameTop = nullptr;
    QHBoxLayout* horizontalLayoutTop = nullptr;
    QFrame* compareFrameButton = nullptr;
    QFrame* sideBySideCompareFrame = nullptr;
    QLabel* labelBefore = nullptr;
    QLabel* labelAfter = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* emptyPage = nullptr;
    QLabel* emptyLogoLabel = nullptr;
    QLabel* textLabel = nullptr;
    // Over the photo's place, while the photo opened cannot be shown.
    QWidget* brokenNotice = nullptr;
    QLabel* brokenText = nullptr;
    QWidget* viewPage = nullptr;
    QFrame* imagePrevFrame = nullptr;
    QHBoxLayout* imagePrevLayout = nullptr;
    QToolButton* toolButtonImagePrev = nullptr;
    Sorvent::WorkspaceView* graphicsView = nullptr;
    QFrame* imageNextFrame = nullptr;
    QHBoxLayout* imageNextLayout = nullptr;
    QToolButton* toolButtonImageNext = nullptr;
    QFrame* invisibleButtonFrame = nullptr;
    QHBoxLayout* horizontalLayoutBottom = nullptr;
    QToolButton* infoButton = nullptr;
    QToolButton* invisibleButton = nullptr;
    QFrame* horizontalFrameRibbon = nullptr;
    QToolButton* toolButtonListBackward = nullptr;
    QListView* ribbonView = nullptr;
    QToolButton* toolButtonListForward = nullptr;

    // Runs once at the end of BuildForm and again on each language change, so it needs all the
    // widgets it names to exist. The accessible names are copied from the tool tips and therefore
    // have to be set after them.
    void Retranslate(QWidget* page)
    {
        page->setWindowTitle(QCoreApplication::translate("PreviewFrame", "Form"));
        labelBefore->setText(QCoreApplication::translate("PreviewFrame", "Before"));
        labelAfter->setText(QCoreApplication::translate("PreviewFrame", "After"));
        textLabel->setText(QCoreApplication::translate("PreviewFrame", "Please wait, image loading"));
        toolButtonImagePrev->setToolTip(QCoreApplication::translate("PreviewFrame", "Previous image"));
        toolButtonImageNext->setToolTip(QCoreApplication::translate("PreviewFrame", "Next image"));
        toolButtonListBackward->setToolTip(QCoreApplication::translate("PreviewFrame", "List backward"));
        toolButtonListForward->setToolTip(QCoreApplication::translate("PreviewFrame", "List forward"));
        infoButton->setText(QString());
        infoButton->setToolTip(QCoreApplication::translate("PreviewFrame", "Information"));
        invisibleButton->setText(QString());
        // The buttons show icons only: they are named by what their tool tips say.
        for (QToolButton* button :
             {toolButtonImagePrev, toolButtonImageNext, toolButtonListBackward, toolButtonListForward, infoButton})
            button->setAccessibleName(button->toolTip());
    }
};

// The sign of the step gives the direction and its size the starting speed. The timer starts at
// once, so the object scrolls for as long as it exists; StartScrolling creates it and
// StopScrolling destroys it.
PreviewFrame::Scroller::Scroller(QAbstractSlider& bar, int step, int interval)
    : m_bar(bar), m_speed(std::abs(step)), m_direction(step > 0 ? 1 : -1)
{
    setInterval(interval);
    connect(this, &QTimer::timeout, this, [this] { Tick(); });
    start();
}

void PreviewFrame::Scroller::Tick()
{
    // The speed grows by one per tick: starting at 100 with a step of 1, the bar goes to 101, 103
    // and 106. At the ends of the range the bar itself limits the value.
    m_bar.setValue(m_bar.value() + m_speed * m_direction);
    ++m_speed;
}

PreviewFrame::PreviewFrame(QWidget* parent) : QFrame(parent), Hotkeyable(nullptr), m_form(std::make_unique<Form>())
{
    m_configureFunctions = CreateTranstionsFunctions();
    m_fullScreenController = std::make_unique<FullScreenModeController>();
    BuildForm();
    // The paint tools need the built view and the view needs the tools, so the order is form,
    // tools, then Initialize.
    m_paintTools = std::make_shared<Sorvent::PaintDrawingTools>(*m_form->graphicsView);
    m_form->graphicsView->Initialize(m_paintTools);
    RegisterOnBus();
    m_form->graphicsView->setAcceptDrops(false);
    // Raw pointers, told of a new controller in this order. Setup appends the widgets it makes, so
    // an object that needs the controller must be added here or there before
    // SetWorkspaceController runs.
    m_workspaceUsers = {m_form->graphicsView, m_paintTools.get(), m_fullScreenController.get()};
}

PreviewFrame::~PreviewFrame()
{
    // The undo widget is unregistered while the controller is still at hand; the empty openFile
    // below may take the controller away.
    auto controller = GetWorkspaceController(false);
    if (controller && m_undoWidget)
        controller->UnregisterUndoWidget(m_undoWidget);
    emit openFile(QString());
    // The scroller holds a reference to the ribbon's scroll bar, so its timer has to end while the
    // bar still exists.
    m_scroller.reset();
    // Leaving full screen on the way out reaches the main window, not this half-destroyed page.
    m_destroying = true;
    if (m_scaleWidget)
        m_scaleWidget->disconnect(this);
    // This cuts the connections that have the page as receiver. The one made in CreateBottomPanel
    // has the controller itself as receiver and stays, which is why m_destroying has to be set
    // before the reset.
    m_fullScreenController->disconnect(this);
    m_fullScreenController.reset();
}

void PreviewFrame::BuildForm()
{
    auto& f = *m_form;
    if (objectName().isEmpty())
        setObjectName("PreviewFrame");
    resize(512, 512);
    f.verticalLayout = MakeLayout<QVBoxLayout>(this, "verticalLayout", 0, {});

    f.horizontalFrameTop = MakeFrame(this, "horizontalFrameTop");
    f.horizontalLayoutTop = MakeLayout<QHBoxLayout>(f.horizontalFrameTop, "horizontalLayoutTop", 8, {12, 8, 12, 3});
    f.compareFrameButton = MakeFrame(f.horizontalFrameTop, "compareFrameButton");
    f.compareFrameButton->setFrameShape(QFrame::NoFrame);
    f.compareFrameButton->setFrameShadow(QFrame::Raised);
    MakeLayout<QHBoxLayout>(f.compareFrameButton, "horizontalLayout", 0, {});
    f.horizontalLayoutTop->addWidget(f.compareFrameButton);

    f.sideBySideCompareFrame = MakeFrame(this, "sideBySideCompareFrame");
    f.sideBySideCompareFrame->setMinimumHeight(30);
    f.sideBySideCompareFrame->setFrameShape(QFrame::NoFrame);
    auto* compareLayout = MakeLayout<QHBoxLayout>(f.sideBySideCompareFrame, "horizontalLayout_2", 0, {12, 0, 12, 3});
    f.labelBefore = new QLabel(f.sideBySideCompareFrame);
    f.labelBefore->setObjectName("labelBefore");
    f.labelAfter = new QLabel(f.sideBySideCompareFrame);
    f.labelAfter->setObjectName("labelAfter");
    compareLayout->addWidget(f.labelBefore);
    compareLayout->addSpacerItem(new QSpacerItem(413, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    compareLayout->addWidget(f.labelAfter);

    f.stackedWidget = new QStackedWidget(this);
    f.stackedWidget->setObjectName("stackedWidget");
    // Created without a parent; the stacked widget takes ownership when the page is added to it.
    // Pages get their index in the order they are added, so this one is 0.
    f.emptyPage = new QWidget;
    f.emptyPage->setObjectName("emptyPage");
    auto* grid = MakeLayout<QGridLayout>(f.emptyPage, "gridLayout", 0, {12, 0, 12, 0});
    auto* centralFrame = MakeFrame(f.emptyPage, "centralFrame");
    grid->addItem(new QSpacerItem(20, 143, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(150, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(centralFrame, 1, 1);
    grid->addItem(new QSpacerItem(149, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 143, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    auto* central = MakeLayout<QVBoxLayout>(centralFrame, "verticalLayout_2", 42, {});
    f.emptyLogoLabel = new QLabel(centralFrame);
    f.emptyLogoLabel->setObjectName("emptyLogoLabel");
    f.emptyLogoLabel->setIndent(0);
    auto* logoRow = new QHBoxLayout;
    logoRow->setObjectName("horizontalLayout_5");
    logoRow->addStretch();
    logoRow->addWidget(f.emptyLogoLabel);
    logoRow->addStretch();
    central->addLayout(logoRow);
    auto* textFrame = MakeFrame(centralFrame, "textFrame");
    auto* textRow = MakeLayout<QHBoxLayout>(textFrame, "horizontalLayout_3", 0, {});
    f.textLabel = new QLabel(textFrame);
    f.textLabel->setObjectName("textLabel");
    f.textLabel->setAlignment(Qt::AlignCenter);
    f.textLabel->setIndent(0);
    textRow->addStretch();
    textRow->addWidget(f.textLabel);
    textRow->addStretch();
    central->addWidget(textFrame);
    f.stackedWidget->addWidget(f.emptyPage);

    f.viewPage = new QWidget;
    f.viewPage->setObjectName("viewPage");
    auto* imageRow = MakeLayout<QHBoxLayout>(f.viewPage, "horizontalLayoutImage", 0, {0, 4, 0, 0});
    f.imagePrevFrame = MakeFrame(f.viewPage, "ImagePrevFrame");
    f.imagePrevLayout = MakeLayout<QHBoxLayout>(f.imagePrevFrame, "ImagePrevLayout", 0, {});
    f.toolButtonImagePrev = MakeToolButton(f.imagePrevFrame, "toolButtonImagePrev");
    // Clicking the button leaves the keyboard focus where it was, so a mouse click does not take
    // the keys away from the widget in use.
    f.toolButtonImagePrev->setFocusPolicy(Qt::NoFocus);
    f.imagePrevLayout->addWidget(f.toolButtonImagePrev);
    f.graphicsView = new Sorvent::WorkspaceView(f.viewPage);
    f.graphicsView->setObjectName("graphicsView");
    f.imageNextFrame = MakeFrame(f.viewPage, "ImageNextFrame");
    f.imageNextLayout = MakeLayout<QHBoxLayout>(f.imageNextFrame, "ImageNextLayout", 0, {});
    f.toolButtonImageNext = MakeToolButton(f.imageNextFrame, "toolButtonImageNext");
    f.toolButtonImageNext->setFocusPolicy(Qt::NoFocus);
    f.imageNextLayout->addWidget(f.toolButtonImageNext);
    imageRow->addWidget(f.imagePrevFrame);
    imageRow->addWidget(f.graphicsView, 1);
    // Needs the view and both labels, so it comes after them. The result is not stored because the
    // compare frame owns it.
    new HalvesLabels(f.sideBySideCompareFrame, f.graphicsView, f.labelBefore, f.labelAfter);
    imageRow->addWidget(f.imageNextFrame);
    f.stackedWidget->addWidget(f.viewPage);

    f.invisibleButtonFrame = MakeFrame(this, "invisibleButtonFrame");
    auto* invisibleRow = MakeLayout<QHBoxLayout>(f.invisibleButtonFrame, "invisibleButtonLayout", 0, {36, 6, 36, 3});
    f.horizontalLayoutBottom = new QHBoxLayout;
    f.horizontalLayoutBottom->setObjectName("horizontalLayoutBottom");
    f.horizontalLayoutBottom->setSpacing(0);
    f.horizontalLayoutBottom->setContentsMargins(0, 3, 0, 3);
    invisibleRow->addLayout(f.horizontalLayoutBottom);
    // Not added to a layout here: SetupScaleWidget hands the button to the scale widget.
    f.infoButton = MakeToolButton(f.invisibleButtonFrame, "infoButton");
    f.invisibleButton = MakeToolButton(f.invisibleButtonFrame, "invisibleButton");
    // With a maximum size of zero the button takes no room and cannot be seen, yet it is a real
    // widget in the bottom row, and GetAncorWidget gives it out as an anchor.
    f.invisibleButton->setMaximumSize(0, 0);
    invisibleRow->addWidget(f.invisibleButton);

    f.horizontalFrameRibbon = MakeFrame(this, "horizontalFrameRibbon");
    auto* ribbonRow = MakeLayout<QHBoxLayout>(f.horizontalFrameRibbon, "horizontalLayoutRibbon", 2, {12, 0, 12, 0});
    f.toolButtonListBackward = MakeToolButton(f.horizontalFrameRibbon, "toolButtonListBackward");
    f.ribbonView = new QListView(f.horizontalFrameRibbon);
    f.ribbonView->setObjectName("ribbonView");
    f.toolButtonListForward = MakeToolButton(f.horizontalFrameRibbon, "toolButtonListForward");
    ribbonRow->addWidget(f.toolButtonListBackward, 0, Qt::AlignTop);
    ribbonRow->addWidget(f.ribbonView);
    ribbonRow->addWidget(f.toolButtonListForward, 0, Qt::AlignTop);

    auto* ribbon = f.ribbonView;
    ribbon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Equal minimum and maximum fix the height, so a horizontal scroll bar that comes and goes
    // does not move the rest of the page. The cells are 82 high, which leaves 16 of the 98 for it
    // and the frame.
    ribbon->setMinimumHeight(98);
    ribbon->setMaximumHeight(98);
    ribbon->setFrameShape(QFrame::StyledPanel);
    ribbon->setFrameShadow(QFrame::Plain);
    ribbon->setLineWidth(0);
    ribbon->setMidLineWidth(0);
    ribbon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ribbon->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ribbon->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ribbon->setEditTriggers(QAbstractItemView::CurrentChanged);
    ribbon->setDropIndicatorShown(false);
    ribbon->setAlternatingRowColors(false);
    ribbon->setSelectionMode(QAbstractItemView::SingleSelection);
    ribbon->setIconSize(RIBBON_ICON_SIZE);
    ribbon->setTextElideMode(Qt::ElideLeft);
    ribbon->setMovement(QListView::Static);
    ribbon->setFlow(QListView::LeftToRight);
    ribbon->setWrapping(false);
    ribbon->setResizeMode(QListView::Adjust);
    ribbon->setLayoutMode(QListView::SinglePass);
    ribbon->setSpacing(0);
    // Slightly larger than RIBBON_ICON_SIZE, 114 by 80, so neighbouring thumbnails do not touch.
    ribbon->setGridSize(QSize(118, 82));
    ribbon->setViewMode(QListView::IconMode);
    ribbon->setUniformItemSizes(true);
    ribbon->setSelectionRectVisible(true);

    f.verticalLayout->addWidget(f.horizontalFrameTop);
    f.verticalLayout->addWidget(f.sideBySideCompareFrame);
    f.verticalLayout->addWidget(f.stackedWidget, 1);
    f.verticalLayout->addWidget(f.invisibleButtonFrame);
    f.verticalLayout->addWidget(f.horizontalFrameRibbon);
    // Needs viewPage as its parent and graphicsView to follow, so it runs after both are built.
    BuildBrokenNotice();
    f.Retranslate(this);
    f.stackedWidget->setCurrentIndex(0);
}

void PreviewFrame::BuildBrokenNotice()
{
    Form& f = *m_form;
    // The notice lies over the view and is in no layout, so nobody sizes it for us:
    // ShowBrokenNotice sets its geometry, and eventFilter keeps it in step when the view moves or
    // resizes.
    f.brokenNotice = new QWidget(f.viewPage);
    f.brokenNotice->setObjectName("brokenPhotoNotice");
    // Mouse events pass through to the view underneath, which would otherwise be cut off from them
    // by the notice.
    f.brokenNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = MakeLayout<QVBoxLayout>(f.brokenNotice, "brokenPhotoLayout", 16, {24, 24, 24, 24});
    column->addStretch();
    auto* mark = new QLabel(f.brokenNotice);
    mark->setObjectName("brokenPhotoMark");
    mark->setPixmap(QPixmap(QStringLiteral(":/BriskenUI/Tiles/brokenFile/normal.png")));
    mark->setAlignment(Qt::AlignCenter);
    column->addWidget(mark);
    f.brokenText = new QLabel(f.brokenNotice);
    f.brokenText->setObjectName("brokenPhotoText");
    f.brokenText->setAlignment(Qt::AlignCenter);
    f.brokenText->setWordWrap(true);
    // The text contains a file name, and plain format shows characters such as < and & as they are
    // instead of reading them as markup.
    f.brokenText->setTextFormat(Qt::PlainText);
    column->addWidget(f.brokenText);
    column->addStretch();
    f.brokenNotice->hide();
    f.graphicsView->installEventFilter(this);
}

// Judges the opening by its result: a controller with a document means the photo is shown. It
// therefore has to run after openFile has been handled. The effect bar gets the name of the photo
// that failed, or an empty string once a photo is shown.
void PreviewFrame::ShowBrokenNotice(DataModel const& record)
{
    Form& f = *m_form;
    auto const controller = GetWorkspaceController(false);
    bool const shown = controller && controller->GetDocument();
    f.brokenNotice->setVisible(!shown);
    QString const name = QString::fromStdString(record.path.filename().utf8string());
    if (m_effectBar)
        m_effectBar->SetUnreadablePhoto(shown ? QString() : name);
    if (shown)
        return;
    f.brokenText->setText(UnshownPhotoText(name, record.path));
    // Set again at each showing, and the notice is raised so that it lies above the view, its
    // sibling in viewPage.
    f.brokenNotice->setGeometry(f.graphicsView->geometry());
    f.brokenNotice->raise();
    LOG(WARNING) << "The viewer cannot show " << record.path.utf8string();
}

bool PreviewFrame::IsBrokenNoticeShown() const
{
    // isVisible also needs the parents to be visible, so this is false while the empty page is in
    // front or the window is hidden, even if the notice itself was switched on.
    return m_form->brokenNotice->isVisible();
}

QString PreviewFrame::GetBrokenNoticeText() const
{
    return m_form->brokenText->text();
}

void PreviewFrame::RegisterOnBus()
{
    using Util::ObjectsConnector;
    namespace Kit = Sorvent::SorventInt::IObjectsConnectorID;
    namespace Shared = BriskenInt::IObjectsConnectorID;
    // The signatures are text that is matched at run time. Renaming a signal or slot, or changing
    // how a parameter's type is written, has to be repeated here; the compiler does not notice a
    // mismatch.
    ObjectsConnector::registerEmitter(Kit::OPEN_FILE, this, SIGNAL(openFile(const QString&)), false);
    ObjectsConnector::registerEmitter(Sorvent::Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                                      SIGNAL(resetWorkspaceControllerCache(const std::string&)), false);
    ObjectsConnector::registerEmitter(Kit::SET_WORKSPACE_FOCUS, this, SIGNAL(setWorkspaceFocus(bool)), false);
    ObjectsConnector::registerEmitter(Shared::GET_BATCH_UNDO, this, SIGNAL(getUndo(SP<IUndo>&)), false);
    ObjectsConnector::registerEmitter(Shared::BEFORE_DATA_UPDATED, this, SIGNAL(beforeDataUpdated(const DataModels&)),
                                      false);
    ObjectsConnector::registerEmitter(Shared::DATA_UPDATED, this, SIGNAL(dataUpdated(const DataModels&)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::EXPORT_DATA, this,
                                      SIGNAL(exportData(LaunchMode, const std::vector<QString>&)), false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::SHOW_DATA_INFO, this,
                                      SIGNAL(showDataInfo(LaunchMode, const DataModel&)), false);
    ObjectsConnector::registerReceiver(Kit::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                       SLOT(OnBeforeWorkspaceControllerReset()), false);
    ObjectsConnector::registerReceiver(Kit::SAVE_FILE_AFTER, this, SLOT(OnFileSaved(const QString&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_STATE_CHANGE_REQUEST, this,
                                       SLOT(OnBriskenStateChangeRequested(BriskenStateChangeRequest&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::OPENED_WITH_EDITOR, this,
                                       SLOT(OnFileOpened(const QString&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::NOTIFY_DATA_RECEIVED, this,
                                       SLOT(OnDataReceived(const QString&, const DataModel&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::EXPORT_DATA_REQUEST, this,
                                       SLOT(OnExportDataRequest(LaunchMode, const std::vector<QString>&)), false);
    ObjectsConnector::registerReceiver(Kit::COMPARE_IS_ACTIVE, this,
                                       SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);
}

// The order of the steps matters. State and model come first because the steps read them; the
// ribbon's model gives the selection that ConnectRibbonSelection and the image switcher use; full
// screen comes after the switcher and the scale widget, which it connects.
void PreviewFrame::Setup(Initializer const& init)
{
    m_titleWidget = init.titleWidget;
    m_state = init.state;
    m_model = init.model;

    SetupExitHandler(init.backStack);
    SetupScaleWidget();
    SetupRibbon();
    // In the full-screen state no action bar is made, so m_actionBar stays null and code that uses
    // it has to test it.
    if (m_state != BriskenState::ViewPhotoInFullScreen)
        SetupActionBar(init.manipulationTypes);
    ConnectRibbonSelection();
    m_form->imagePrevLayout->setContentsMargins(24, 37, 12, 37);
    m_form->imageNextLayout->setContentsMargins(12, 37, 24, 37);

    // Places the widgets made so far in panels. The steps after it can then find the effect bar
    // and the compare buttons, which are made in here for the states that have them.
    FindConfigureFunction(m_state)(m_actionBar, m_scaleWidget, m_exitHandler, m_state);

    SetupGraphicsView();
    InstallEventFilters();
    SetupImageSwitcher();
    SetupFullScreen();
    ConnectInfoButton();
}

void PreviewFrame::SetupExitHandler(std::shared_ptr<IBackStack> const& backStack)
{
    // Copies of the handler sit in the back button and in queued calls and can outlive the page,
    // so it holds a guarded pointer and does nothing once the page is gone.
    QPointer<PreviewFrame> self(this);
    m_exitHandler = [self, backStack] {
        if (!self)
            return;
        // The compare is ended before leaving. A click is used instead of setChecked so that the
        // button's clicked signal goes out as well.
        if (self->m_sideBySideCompareButton && self->m_sideBySideCompareButton->isChecked())
            self->m_sideBySideCompareButton->click();
        // Without a back stack, or with an empty one, the viewer stays where it is.
        if (backStack && !backStack->IsEmpty())
            backStack->Back();
    };
}

void PreviewFrame::SetupScaleWidget()
{
    auto& f = *m_form;
    // Made without a parent; the bottom panel that takes it in becomes its parent, and
    // SwitchBottomPanel later moves it from one panel to the next.
    m_scaleWidget = new Sorvent::WorkspaceScaleWidget;
    m_scaleWidget->SetScalableView(f.graphicsView);
    m_scaleWidget->SetFullScreenAllowed(true);
    m_scaleWidget->SetSlideShowDelays(SLIDE_SHOW_DELAYS);
    m_scaleWidget->SetInfoButton(f.infoButton);
    m_workspaceUsers.push_back(m_scaleWidget);
}

void PreviewFrame::SetupRibbon()
{
    auto& f = *m_form;
    f.sideBySideCompareFrame->hide();
    // The model is told the thumbnail size before the ribbon is attached and starts asking it for
    // icons.
    m_model->setData(QModelIndex(), RIBBON_ICON_SIZE, ROLE_PREVIEW_SIZE);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &PreviewFrame::OnDataChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &PreviewFrame::OnRowInserted);
    // The handler is looked up when the signal comes, not when the connection is made.
    connect(this, &PreviewFrame::exit, this, [this] { m_exitHandler(); });

    connect(f.toolButtonImagePrev, &QToolButton::clicked, this, [this] { PagingStep(-1); });
    connect(f.toolButtonImageNext, &QToolButton::clicked, this, [this] { PagingStep(1); });
    SetupListButtonEnable();

    // Without the hover attribute the items would not be repainted as the cursor passes, and the
    // delegate's hover look would lag behind.
    f.ribbonView->viewport()->setAttribute(Qt::WA_Hover, true);
    f.ribbonView->setModel(m_model);
    f.ribbonView->setItemDelegate(new HoverFixItemDelegate(f.ribbonView));
    // The selection signal is not connected yet, so choosing the first row opens nothing. The
    // first photo is opened by the call that SetupListButtonEnable has queued.
    f.ribbonView->setCurrentIndex(m_model->index(m_model->data(QModelIndex(), ROLE_CURRENT_ROW).toInt(), 0));
    Util::RemoveMacFocusBorder(f.ribbonView);
}

void PreviewFrame::SetupActionBar(std::vector<SingleManipulationType> const& manipulationTypes)
{
    m_actionBar =
        new SingleManipulationWidget(manipulationTypes, m_state,
                                     std::make_unique<SingleManipulationWidgetDataProviderImpl>(m_model), nullptr);
    // Queued, so the check runs after the code that emitted the signal has finished, for instance
    // after OnFileOpened has switched the ribbon.
    connect(this, &PreviewFrame::checkOpenedFileSaved, m_actionBar, &SingleManipulationWidget::CheckOpenedFileSaved,
            Qt::QueuedConnection);
    m_workspaceUsers.push_back(m_actionBar);
}

void PreviewFrame::ConnectRibbonSelection()
{
    auto& f = *m_form;
    // setModel creates the selection model, so this has to run after SetupRibbon; another setModel
    // call would bring a new selection model without this connection.
    connect(f.ribbonView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreviewFrame::OnSelectionChanged);
    // A click on the photo already shown, and the re-announce after a reopen, open it only when the
    // workspace no longer has it.
    connect(f.ribbonView, &QListView::clicked, this, &PreviewFrame::OnRibbonViewClicked);
}

void PreviewFrame::SetupGraphicsView()
{
    m_form->graphicsView->setToolTip(QString());
    m_form->graphicsView->SetDragTipController(std::make_unique<DragTip>());
}

void PreviewFrame::InstallEventFilters()
{
    auto& f = *m_form;
    f.ribbonView->installEventFilter(this);
    installEventFilter(this);
    // BuildBrokenNotice installed the same filter already. Qt then only moves it to the front, so
    // events are not handled twice.
    f.graphicsView->installEventFilter(this);
    // The main window is watched too, so Escape and the arrow keys work when the key press arrives
    // there and not at the page. The window can be absent, hence the test.
    if (QWidget* window = App::Application::GetMainWindow())
        window->installEventFilter(this);
    Sorvent::HotkeyableImpl::parse(this);
}

void PreviewFrame::SetupImageSwitcher()
{
    auto& f = *m_form;
    m_imageSwitcher = new ImageSwitcher(this, f.ribbonView->currentIndex().row(), m_model->rowCount(),
                                        [this](int row) { RibbonStep(row); });
    m_workspaceUsers.push_back(m_imageSwitcher);
    connect(f.ribbonView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](QModelIndex const& current, QModelIndex const&) {
                // Outside a show the start row follows the ribbon. During a show it must stay put:
                // if it moved along with each photo, the switcher would not come back to it and
                // the show would not end.
                if (!m_imageSwitcher->IsRunning())
                    m_imageSwitcher->SetStartIndex(current.row());
            });
}

void PreviewFrame::SetupFullScreen()
{
    auto& f = *m_form;
    auto& fullScreen = *m_fullScreenController;
    // Mouse events of a scrolling view arrive at its viewport, so the viewport is watched in
    // addition to the view.
    std::vector<QWidget*> filtering{f.graphicsView, f.graphicsView->viewport()};
    if (QWidget* window = App::Application::GetMainWindow())
        filtering.push_back(window);
    fullScreen.AddEventFilteringWidgets(filtering);
    std::vector<QWidget*> closing{f.horizontalFrameRibbon, f.horizontalFrameTop, f.imageNextFrame, f.imagePrevFrame};
    // The title widget is optional, and it is left alone when the viewer was opened for full
    // screen only.
    if (m_state != BriskenState::ViewPhotoInFullScreen && m_titleWidget)
        closing.push_back(m_titleWidget);
    fullScreen.AddClosingWidgets(closing);
    // The same frame is given as the one that closes on timeout and as the one that stays while
    // the cursor is over it, so the controls do not vanish while they are being used.
    fullScreen.AddTimeoutClosingWidgets({f.invisibleButtonFrame}, {f.invisibleButtonFrame});
    fullScreen.SetImageSwitcher(m_imageSwitcher);
    fullScreen.SetPaintTools(m_paintTools.get());
    fullScreen.SetToolTipAnchor(f.stackedWidget);

    connect(m_scaleWidget, &Sorvent::WorkspaceScaleWidget::fullscreenModeActivated, this,
            &PreviewFrame::OnActivateFullScreenMode);
    connect(m_scaleWidget, &Sorvent::WorkspaceScaleWidget::slideshowModeActivated, this,
            &PreviewFrame::OnActivateSlideShowMode);
    // The ribbon is hidden in full screen while paging goes on, so on return it is scrolled to the
    // photo that is current by then.
    connect(&fullScreen, &FullScreenModeController::activateFullScreenMode, this, [this](bool activated) {
        if (!activated)
            m_form->ribbonView->scrollTo(m_form->ribbonView->currentIndex(), QAbstractItemView::EnsureVisible);
    });

    if (m_state == BriskenState::ViewPhotoInFullScreen) {
        // Comes after the connections above, so that a signal caused by checking the button can
        // reach OnActivateFullScreenMode.
        m_scaleWidget->SetCheckedFullScreenButton(true);
        TrackFullScreenLaunch();
        ShowDemo(DemoTypes::FULLSCREEN_FIRST_START, StartMode::Deferred);
        connect(&fullScreen, &FullScreenModeController::exitKeyClicked, this, [this] { m_exitHandler(); });
        // Here leaving full screen means leaving the viewer. Escape is left to the page's
        // eventFilter, which emits exit and so runs the exit handler.
        fullScreen.SetHandleEscape(false);
    } else {
        // In the other states the exit key only unchecks the button; the scale widget's signal
        // then leads through OnActivateFullScreenMode, so key and button take the same path.
        connect(&fullScreen, &FullScreenModeController::exitKeyClicked, this,
                [this] { m_scaleWidget->SetCheckedFullScreenButton(false); });
    }
}

void PreviewFrame::ConnectInfoButton()
{
    connect(m_form->infoButton, &QToolButton::clicked, this, [this] {
        // Read at the click and from the ribbon's current row, so the information matches the
        // photo selected at that moment.
        auto const item = m_form->ribbonView->currentIndex().data(ROLE_DATA).value<DataModel>();
        emit showDataInfo(LaunchMode::BottomPanelButton, item);
    });
}

// Opening the viewer for full screen only is counted as a launch from the photo's context menu.
void PreviewFrame::TrackFullScreenLaunch()
{
    auto* ui = GetUIController();
    auto* statistics = ui ? ui->GetStatisticsEventHandler() : nullptr;
    if (!statistics)
        return;
    using Names = Crestal::IStatisticsEventHandler;
    statistics->Event(Names::NAME_VIEW_IN_FULL_SCREEN, {{Names::KEY_LAUNCH_MODE, Names::VAL_LAUNCH_MODE_CONTEXT_MENU}});
}

QWidget* PreviewFrame::GetAncorWidget() const
{
    return m_form->invisibleButton;
}

void PreviewFrame::SetUndoWidget(Sorvent::UndoWidget* widget)
{
    // Only stored here. The widget is registered when a controller arrives in
    // SetWorkspaceController, so it has to be set before that.
    m_undoWidget = widget;
}

void PreviewFrame::PagingButtons(bool pinned)
{
    // Pinned buttons lose the top margin of 37 and keep the others, which are the same as those
    // Setup gives. OnCompareIsActivated pins them for the time of a side-by-side compare.
    m_form->imagePrevLayout->setContentsMargins(pinned ? QMargins(24, 0, 12, 37) : QMargins(24, 37, 12, 37));
    m_form->imageNextLayout->setContentsMargins(pinned ? QMargins(12, 0, 24, 37) : QMargins(12, 37, 24, 37));
}

void PreviewFrame::UpdateText()
{
    // The compare buttons exist only in the state that ConfigureUIForViewPhoto lays out; elsewhere
    // both pointers are null and there is nothing to update.
    if (m_overlayCompareButton)
        m_overlayCompareButton->setToolTip(
            QCoreApplication::translate("PreviewFrame", OVERLAY_TOOLTIP.toUtf8().constData()));
    if (m_sideBySideCompareButton)
        m_sideBySideCompareButton->setToolTip(
            QCoreApplication::translate("PreviewFrame", SIDE_BY_SIDE_TOOLTIP.toUtf8().constData()));
}

void PreviewFrame::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    // The active tool is dropped first, while the page and the tools still have the old
    // controller; the next line replaces it.
    m_paintTools->ActivatePaintTool(Sorvent::PaintTools::EMPTY);
    IWorkspaceUser::SetWorkspaceController(controller);
    // An expired pointer means there is no workspace now. The scene and the undo widget are then
    // left out, but the users below are still told, so that they let go of the old controller.
    if (auto live = controller.lock()) {
        if (auto* ui = GetUIController())
            ui->SetWorkspaceController(controller);
        m_form->graphicsView->setScene(live->GetScene());
        if (m_undoWidget)
            live->RegisterUndoWidget(m_undoWidget);
    }
    // For a running slide show this call is also the clock: ImageSwitcher starts its next delay
    // when it gets the controller.
    for (auto* user : m_workspaceUsers)
        user->SetWorkspaceController(controller);
    emit setWorkspaceFocus(true);
}

// The state's panels

std::map<BriskenState, PreviewFrame::ConfigureFunction> PreviewFrame::CreateTranstionsFunctions()
{
    using namespace std::placeholders;
    // Binds a member function to this page and leaves its four parameters open, so the table can
    // be searched by state and the result called like a plain function.
    auto bind = [this](void (PreviewFrame::*function)(QWidget*, QWidget*, std::function<void()>, BriskenState)) {
        return ConfigureFunction(std::bind(function, this, _1, _2, _3, _4));
    };
    return {{BriskenState::ViewPhoto, bind(&PreviewFrame::ConfigureUIForViewPhoto)},
            {BriskenState::ViewArchivePhoto, bind(&PreviewFrame::ConfigureUIForViewArchivePhoto)},
            {BriskenState::ViewPhotoAddedToAlbum, bind(&PreviewFrame::ConfigureUIForViewPhotoAddedToAlbum)},
            {BriskenState::ViewPhotoInFullScreen, bind(&PreviewFrame::ConfigureUIForViewPhotoInFullScreen)}};
}

PreviewFrame::ConfigureFunction PreviewFrame::FindConfigureFunction(BriskenState state) const
{
    auto const found = m_configureFunctions.find(state);
    // A state without an entry gets the layout of ViewPhoto. at() cannot throw here, because
    // CreateTranstionsFunctions puts that key into the table.
    return found != m_configureFunctions.end() ? found->second : m_configureFunctions.at(BriskenState::ViewPhoto);
}

void PreviewFrame::AddTopPanel(std::vector<std::function<void(IControlPanelBuilder&)>> const& steps, BriskenState state,
                               std::function<void()> const& exitHandler)
{
    auto top = PanelBuilder::CreateBuilder(QStringLiteral("previewTopWidget"), QMargins(0, 0, 0, 0), 0);
    top->SetBriskenState(state);
    // The back button comes first and the steps add their controls behind it, so the order of the
    // list is the order in the panel. The button gets its own copy of the exit handler.
    top->AddControl(ControlType::ToolButton,
                    IControlPanelBuilder::Initializer(Retranslatable::BUTTON_BACK, QString(),
                                                      {"styleTag", "blackButtonOnblackPanel"}, exitHandler));
    for (auto const& step : steps)
        step(*top);
    m_form->horizontalLayoutTop->addWidget(top->Create());
}

namespace {

// The scale widget stands 40 from the left and the rest stretches. With a crop panel there is a
// second stretch and a fixed 200 behind it. An empty function means no crop panel; otherwise it is
// called once for each panel built.
QWidget* NormalBottomPanel(QWidget* scaleWidget, std::function<QWidget*()> const& cropPanel)
{
    auto bottom = PanelBuilder::CreateBuilder(QStringLiteral("previewBottomWidget"), QMargins(0, 0, 0, 0), 0);
    bottom->AddSpacer(40, 0, QSizePolicy::Fixed);
    bottom->AddControl(scaleWidget, {});
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    if (cropPanel) {
        bottom->AddControl(cropPanel(), {});
        bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
        bottom->AddSpacer(200, 0, QSizePolicy::Fixed);
    }
    return bottom->Create();
}

} // namespace

void PreviewFrame::ConfigureUIForViewPhoto(QWidget* actionBar, QWidget* scaleWidget, std::function<void()> exitHandler,
                                           BriskenState state)
{
    // The effect bar and both compare buttons are added to m_workspaceUsers as soon as they exist,
    // so the next controller reaches them like the earlier users.
    m_effectBar = new SingleProcessingWidget(GetUIController(), m_paintTools, m_paintTools, this);
    m_workspaceUsers.push_back(m_effectBar);

    m_overlayCompareButton = new Sorvent::CompareButton;
    m_overlayCompareButton->setObjectName("overlayBtn");
    m_overlayCompareButton->Initialize(Sorvent::CompareType::Overlay, m_paintTools.get(), m_paintTools.get(), false);
    m_workspaceUsers.push_back(m_overlayCompareButton);
    m_sideBySideCompareButton = new Sorvent::CompareButton;
    m_sideBySideCompareButton->setObjectName("sideBySideBtn");
    // The hotkey tag has to be in place before InstallEventFilters calls HotkeyableImpl::parse for
    // the page, which happens later in Setup.
    m_sideBySideCompareButton->setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, QStringLiteral("compareSideBySide"));
    m_sideBySideCompareButton->setCheckable(true);
    m_sideBySideCompareButton->Initialize(Sorvent::CompareType::SideBySide, m_paintTools.get(), m_paintTools.get(),
                                          true);
    m_workspaceUsers.push_back(m_sideBySideCompareButton);

    auto compare = PanelBuilder::CreateBuilder(QStringLiteral("compareButtonsWidget"), QMargins(0, 0, 0, 0), 0);
    compare->AddControl(m_sideBySideCompareButton, {});
    compare->AddSpacer(8, 0, QSizePolicy::Fixed);
    compare->AddControl(m_overlayCompareButton, {});
    QWidget* compareWidget = compare->Create();

    // The side spacers give way before the buttons do, so a narrow window never clips a button's text.
    AddTopPanel({[](IControlPanelBuilder& top) { top.AddSpacer(153, 0, QSizePolicy::Preferred); },
                 [](IControlPanelBuilder& top) { top.AddSpacer(0, 0, QSizePolicy::MinimumExpanding); },
                 [this](IControlPanelBuilder& top) { top.AddControl(m_effectBar, {}); },
                 [actionBar](IControlPanelBuilder& top) {
                     if (actionBar)
                         top.AddControl(actionBar, {});
                 },
                 [](IControlPanelBuilder& top) { top.AddSpacer(0, 0, QSizePolicy::MinimumExpanding); },
                 [](IControlPanelBuilder& top) { top.AddSpacer(250, 0, QSizePolicy::Preferred); },
                 [compareWidget](IControlPanelBuilder& top) { top.AddControl(compareWidget, {}); }},
                state, exitHandler);

    // The lambda below is kept and runs again whenever full screen ends. Guarded pointers let it
    // notice that a widget has gone by then: without an effect bar the crop panel is null.
    QPointer<SingleProcessingWidget> effectBar(m_effectBar);
    QPointer<QWidget> scale(scaleWidget);
    CreateBottomPanel(
        [this, scale, effectBar] {
            m_form->horizontalLayoutBottom->addWidget(NormalBottomPanel(scale, [effectBar]() -> QWidget* {
                return effectBar ? effectBar->GetCropToolPanel() : nullptr;
            }));
        },
        scaleWidget);
    // The buttons got no tool tip when they were made, so the texts are set now that both exist.
    UpdateText();
}

void PreviewFrame::ConfigureUIForViewArchivePhoto(QWidget* actionBar, QWidget* scaleWidget,
                                                  std::function<void()> exitHandler, BriskenState state)
{
    // Archive photos get the action bar after a fixed gap of 12. No effect bar and no compare
    // buttons are made, which is one reason why the rest of the page tests those pointers.
    AddTopPanel({[](IControlPanelBuilder& top) { top.AddSpacer(12, 0, QSizePolicy::Fixed); },
                 [actionBar](IControlPanelBuilder& top) {
                     if (actionBar)
                         top.AddControl(actionBar, {});
                 }},
                state, exitHandler);
    QPointer<QWidget> scale(scaleWidget);
    CreateBottomPanel([this, scale] { m_form->horizontalLayoutBottom->addWidget(NormalBottomPanel(scale, {})); },
                      scaleWidget);
}

// The action bar is not shown here; the page keeps it, so that it goes (and leaves the bus) with the page.
void PreviewFrame::ConfigureUIForViewPhotoAddedToAlbum(QWidget* actionBar, QWidget* scaleWidget,
                                                       std::function<void()> exitHandler, BriskenState state)
{
    if (actionBar) {
        actionBar->setParent(this);
        actionBar->hide();
    }
    AddTopPanel({[](IControlPanelBuilder& top) { top.AddSpacer(26, 0, QSizePolicy::Fixed); },
                 [](IControlPanelBuilder& top) { top.AddSpacer(0, 0, QSizePolicy::Expanding); }},
                state, exitHandler);
    QPointer<QWidget> scale(scaleWidget);
    CreateBottomPanel([this, scale] { m_form->horizontalLayoutBottom->addWidget(NormalBottomPanel(scale, {})); },
                      scaleWidget);
}

void PreviewFrame::ConfigureUIForViewPhotoInFullScreen(QWidget*, QWidget* scaleWidget, std::function<void()>,
                                                       BriskenState)
{
    // There is no top panel in this state. The bottom panel starts in its normal form and is
    // replaced when the controller reports that full screen is on.
    QPointer<QWidget> scale(scaleWidget);
    CreateBottomPanel([this, scale] { m_form->horizontalLayoutBottom->addWidget(NormalBottomPanel(scale, {})); },
                      scaleWidget);
    UpdateText();
}

void PreviewFrame::CreateBottomPanel(std::function<void()> buildNormalPanel, QWidget* scaleWidget)
{
    QPointer<QWidget> scale(scaleWidget);
    // The controller is its own receiver here, so the connection outlives the page's disconnect in
    // the destructor, and the flag in the lambda keeps a late signal away from the page. Being
    // direct, the call has the panel switched before the emit returns.
    connect(
        m_fullScreenController.get(), &FullScreenModeController::activateFullScreenMode, m_fullScreenController.get(),
        [this, buildNormalPanel, scale](bool full) {
            if (!m_destroying)
                SwitchBottomPanel(full, buildNormalPanel, scale);
        },
        Qt::DirectConnection);
    // The first panel is built at once; later ones come through the signal, with the same
    // function.
    buildNormalPanel();
}

void PreviewFrame::SwitchBottomPanel(bool full, std::function<void()> const& buildNormalPanel, QWidget* scaleWidget)
{
    auto& f = *m_form;
    // The scale widget is used again in the next panel and must outlive the old one. So the
    // panel's own layout is emptied first, with false, and only then is the outer layout cleared
    // together with the panel, with true.
    if (QLayoutItem* first = f.horizontalLayoutBottom->itemAt(0))
        if (QWidget* panel = first->widget())
            Sorvent::ClearLayout(panel->layout(), false);
    Sorvent::ClearLayout(f.horizontalLayoutBottom, true);
    QToolButton* next = f.toolButtonImageNext;
    QToolButton* prev = f.toolButtonImagePrev;
    // The two buttons move between the side frames and the bottom panel. Changing the parent hides
    // a widget in Qt, which is why both branches end with show().
    next->setParent(nullptr);
    prev->setParent(nullptr);
    QString const mode = full ? QStringLiteral("full") : QStringLiteral("normal");
    // The style sheet picks the look by the "mode" property, so it changes along with the panel.
    // The scale widget comes from a guarded pointer and may be null.
    for (QWidget* widget : {static_cast<QWidget*>(next), static_cast<QWidget*>(prev), scaleWidget})
        if (widget)
            Util::ApplyWidgetStyle(widget, mode, "mode");
    if (!full) {
        buildNormalPanel();
        f.imageNextLayout->addWidget(next);
        f.imagePrevLayout->addWidget(prev);
        next->show();
        prev->show();
        return;
    }
    // In full screen the scale widget and the paging buttons form one group, kept in the middle by
    // a stretch on either side; the previous button is added first and so stands left of the next
    // one.
    auto bottom = PanelBuilder::CreateBuilder(QStringLiteral("previewBottomWidget"), QMargins(0, 5, 0, 6), 0);
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    bottom->AddControl(scaleWidget, {});
    auto switcher = PanelBuilder::CreateBuilder(QStringLiteral("imageSwitchWidget"), QMargins(0, 5, 0, 6), 0);
    switcher->AddControl(prev, {});
    switcher->AddControl(next, {});
    bottom->AddControl(switcher->Create(), {});
    bottom->AddSpacer(0, 0, QSizePolicy::Expanding);
    f.horizontalLayoutBottom->addWidget(bottom->Create());
    next->show();
    prev->show();
}

// Following the model

void PreviewFrame::OnDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>& roles)
{
    // Only the first role is looked at. An empty list, which in Qt means that anything may have
    // changed, is ignored as well.
    if (roles.isEmpty() || roles.first() != ROLE_REFRESHED)
        return;
    if (m_model->rowCount() == 0) {
        auto exitHandler = m_exitHandler;
        // With no photos left the viewer closes, but from the event loop, so the model can finish
        // its notification first. The handler is copied into the call and stays valid even if the
        // page goes while it runs; if the page goes earlier, the call is dropped.
        QTimer::singleShot(0, this, [exitHandler] { exitHandler(); });
        return;
    }
    m_form->ribbonView->setCurrentIndex(m_model->index(m_model->data(QModelIndex(), ROLE_CURRENT_ROW).toInt(), 0));
    // Setting the same row again causes no selection change, so the click is announced as well. It
    // is queued, and the slot opens the photo only if the workspace no longer has it.
    QTimer::singleShot(0, this, [this] { emit m_form->ribbonView->clicked(m_form->ribbonView->currentIndex()); });
}

void PreviewFrame::OnRowInserted(const QModelIndex&, int, int)
{
    // A row added behind the last photo gives the next button somewhere to go, although the
    // current row has not changed.
    EnablePaging(m_form->ribbonView->currentIndex().row());
}

void PreviewFrame::OnDataReceived(const QString&, const DataModel& item)
{
    // The model decides where the row goes; its rowsInserted signal then leads to OnRowInserted,
    // which refreshes the paging buttons.
    m_model->setData(QModelIndex(), QVariant::fromValue(item), ROLE_INSERT_AFTER_CURRENT);
}

// Keys

bool PreviewFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the notice over the view. The event is not used up: it is no key press, so it goes on
    // to the base class.
    if (watched == m_form->graphicsView && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        m_form->brokenNotice->setGeometry(m_form->graphicsView->geometry());
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        if (m_imageSwitcher && m_imageSwitcher->IsRunning()) {
            // The first Escape ends the show and the viewer stays.
            StopSlideShow();
            return true;
        }
        emit exit();
        return true;
    case Qt::Key_Right:
        // The signal is emitted directly, so it goes out even when the button is disabled;
        // PagingStep then ignores a step past the end. Returning true keeps the ribbon from
        // handling the same key and moving a second time.
        emit m_form->toolButtonImageNext->clicked(false);
        return true;
    case Qt::Key_Left:
        emit m_form->toolButtonImagePrev->clicked(false);
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void PreviewFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->Retranslate(this);
    // The form does not know the compare buttons, so their tool tips are renewed separately.
    UpdateText();
}

// Ribbon, paging and list scrolling

void PreviewFrame::OnRibbonViewClicked(const QModelIndex& index)
{
    if (!index.isValid() || !index.model())
        return;
    // Has to come before the read below, since ROLE_CURRENT_DATA answers for the row set here.
    m_model->setData(QModelIndex(), index.row(), ROLE_CURRENT_ROW);
    auto const record = m_model->data(QModelIndex(), ROLE_CURRENT_DATA).value<DataModel>();
    if (GetWorkspaceController(false) && SamePhoto(OpenFileName(), record.path.toQString()))
        return;
    // The photo is taken out and put back at the end, so m_opened holds it once and in order of
    // the last visit: opening A, B and A again leaves B, A. SaveBeforeExport relies on the last
    // entry being the photo in the workspace.
    m_opened.erase(std::remove_if(m_opened.begin(), m_opened.end(),
                                  [&record](DataModel const& item) { return item.id == record.id; }),
                   m_opened.end());
    m_opened.push_back(record);
    // This page says that the image is loading and stays in front while openFile is handled.
    m_form->stackedWidget->setCurrentWidget(m_form->emptyPage);
    OpenFileWithCustomCursor(index.data(Qt::DisplayRole).toString());
    m_form->stackedWidget->setCurrentWidget(m_form->viewPage);
    // From here on the result of the opening is known, so the notice, the scale widget and the
    // action bar are brought up to date now and not before the signal.
    ShowBrokenNotice(record);
    if (m_scaleWidget)
        m_scaleWidget->SetState(Sorvent::WorkspaceScaleWidget::STATE_OPENED);
    if (m_actionBar)
        m_actionBar->Setup();
    EnablePaging(index.row());
}

void PreviewFrame::EnablePaging(int row)
{
    // With 3 rows, row 0 turns off the previous button and row 2, the last, the next one. With a
    // single row both are off.
    m_form->toolButtonImagePrev->setEnabled(row > 0);
    m_form->toolButtonImageNext->setEnabled(row < m_model->rowCount() - 1);
}

void PreviewFrame::PagingStep(int step)
{
    QModelIndex const current = m_form->ribbonView->currentIndex();
    QModelIndex const next = m_model->index(current.row() + step, current.column());
    // A step past either end gives an invalid index and nothing happens; unlike the slide show,
    // paging does not wrap around.
    if (!next.isValid())
        return;
    m_form->ribbonView->setCurrentIndex(next);
    // The change of row may have opened the photo through the selection already. In that case this
    // second call finds it in the workspace and returns early.
    emit m_form->ribbonView->clicked(next);
}

void PreviewFrame::OnSelectionChanged(QItemSelection const& selected, QItemSelection const& deselected)
{
    auto* selection = m_form->ribbonView->selectionModel();
    // The ribbon keeps one photo selected: if a change leaves nothing selected, the former
    // selection is put back. That causes another selectionChanged, which runs through the lower
    // part of this method.
    if (!selection->hasSelection()) {
        selection->select(deselected, QItemSelectionModel::Select);
        return;
    }
    if (!selected.indexes().isEmpty())
        OnRibbonViewClicked(selected.indexes().first());
}

void PreviewFrame::RibbonStep(int row)
{
    // Called by the slide show with a row number, not a distance. The switcher has already wrapped
    // it into its range.
    QModelIndex const index = m_model->index(row, 0);
    m_form->ribbonView->setCurrentIndex(index);
    emit m_form->ribbonView->clicked(index);
}

void PreviewFrame::SetupListButtonEnable()
{
    auto& f = *m_form;
    connect(f.toolButtonListBackward, &QToolButton::pressed, this, [this] { StartScrolling(-1); });
    connect(f.toolButtonListBackward, &QToolButton::released, this, [this] { StopScrolling(); });
    connect(f.toolButtonListForward, &QToolButton::pressed, this, [this] { StartScrolling(1); });
    connect(f.toolButtonListForward, &QToolButton::released, this, [this] { StopScrolling(); });
    QScrollBar* bar = f.ribbonView->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PreviewFrame::UpdateListButtons);
    // The range changes when rows are added or the window is resized. The value can stay the same
    // then, so valueChanged alone would leave the buttons out of date.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int) { UpdateListButtons(bar->value()); });
    // Runs from the event loop after Setup has finished: the first photo is opened when the panels
    // and workspace users are complete.
    QTimer::singleShot(0, this, [this, bar] {
        OnRibbonViewClicked(m_form->ribbonView->currentIndex());
        UpdateListButtons(bar->value());
    });
}

void PreviewFrame::UpdateListButtons(int value)
{
    QScrollBar* bar = m_form->ribbonView->horizontalScrollBar();
    // Both comparisons are strict, so a button turns off exactly at its end of the range. If the
    // whole ribbon fits, minimum and maximum are equal and both are off.
    m_form->toolButtonListBackward->setEnabled(bar->minimum() < value);
    m_form->toolButtonListForward->setEnabled(bar->maximum() > value);
}

void PreviewFrame::StartScrolling(int step)
{
    // Assigning a new scroller destroys an earlier one along with its timer, so two of them do not
    // move the bar at once.
    m_scroller = std::make_unique<Scroller>(*m_form->ribbonView->horizontalScrollBar(), step, m_scrollInterval);
}

void PreviewFrame::StopScrolling()
{
    m_scroller.reset();
}

void PreviewFrame::OnActivateFullScreenMode(bool on)
{
    // A viewer opened for full screen has no normal view to return to, so switching full screen
    // off leaves the page.
    if (m_state == BriskenState::ViewPhotoInFullScreen && !on) {
        m_exitHandler();
        return;
    }
    m_fullScreenController->ActivateFullScreenMode(on);
    ShowDemo(DemoTypes::FULLSCREEN_FIRST_START, StartMode::Deferred);
}

void PreviewFrame::StopSlideShow()
{
    if (m_scaleWidget) {
        // Unchecking the button would otherwise come back as slideshowModeActivated and run
        // OnActivateSlideShowMode. The signals are blocked for this block only, and the controller
        // is told directly below.
        QSignalBlocker const quiet(m_scaleWidget->GetSlideShowButton());
        m_scaleWidget->GetSlideShowButton()->setChecked(false);
    }
    m_fullScreenController->ActivateSlideShowMode(false);
}

void PreviewFrame::OnActivateSlideShowMode(bool on, int delay)
{
    // Set before the mode is switched on, so that the first wait already uses the chosen delay.
    m_imageSwitcher->SetDelay(delay);
    m_fullScreenController->ActivateSlideShowMode(on);
}

// Opening, saving and the exchange with the editor

void PreviewFrame::OpenFileWithCustomCursor(QString const& fileName)
{
    // A local object, so the busy cursor lasts exactly until the handlers called by the emit have
    // returned, or one of them has thrown.
    Sorvent::CusrsorGuardBlank cursor(Qt::BusyCursor);
    emit openFile(fileName);
}

void PreviewFrame::ReopenImage(ioPath const& file)
{
    // The cached state goes first, then the empty name leaves the workspace without this photo.
    // Only then does the queued click open it again: with the photo still in the workspace,
    // OnRibbonViewClicked would return early.
    emit resetWorkspaceControllerCache(file.utf8string());
    emit openFile(QString());
    QTimer::singleShot(0, this, [this] {
        emit m_form->ribbonView->clicked(m_form->ribbonView->currentIndex());
        // Repaints the thumbnails, since the file behind the current one may have new content.
        m_form->ribbonView->viewport()->update();
    });
}

QString PreviewFrame::OpenFileName() const
{
    auto controller = GetWorkspaceController(false);
    // Empty without a controller, so an empty name can mean that no photo is open.
    return controller ? controller->GetFileName() : QString();
}

bool PreviewFrame::HasUnsavedEdits() const
{
    auto controller = GetWorkspaceController(false);
    auto document = controller ? controller->GetDocument() : SP<Crestal::ICrestalDocument>();
    // A missing controller or document counts as having no edits, so callers need not test for
    // them first.
    return document && !document->IsUnmodified();
}

void PreviewFrame::OnFileSaved(const QString& fileName)
{
    if (!GetWorkspaceController(false))
        return;
    // The signal also reports files that the viewer is not showing; those need no reopening.
    if (SamePhoto(fileName, OpenFileName()))
        ReopenImage(FromQString(fileName));
}

void PreviewFrame::OnFileOpened(const QString& fileName)
{
    // If the photo is already in the workspace there is nothing to switch to, and the ribbon stays
    // as it is.
    if (!GetWorkspaceController(false) || SamePhoto(fileName, OpenFileName()))
        return;
    auto* all = AllData(m_model);
    if (!all)
        return;
    auto const found = std::find_if(all->begin(), all->end(), [&fileName](DataModel const& item) {
        return SamePhoto(item.path.toQString(), fileName);
    });
    if (found == all->end())
        return;
    // The position in the list is used as the row number, so the list and the model's rows must be
    // in the same order.
    QModelIndex const index = m_model->index(static_cast<int>(found - all->begin()), 0);
    m_form->ribbonView->setCurrentIndex(index);
    emit m_form->ribbonView->clicked(m_form->ribbonView->currentIndex());
    emit checkOpenedFileSaved(false);
}

void PreviewFrame::OnBeforeWorkspaceControllerReset()
{
    auto controller = GetWorkspaceController(false);
    if (!controller || controller->GetFileName().isEmpty())
        return;
    std::string const name = Sorvent::GetPlatformFileName(controller->GetFileName().toStdString());
    // Runs while the document can still be asked. A photo whose edits were undone is taken out
    // again, so the set reflects the state at the last time each photo was left.
    if (HasUnsavedEdits())
        m_changedFiles.insert(name);
    else
        m_changedFiles.erase(name);
}

void PreviewFrame::OnExportDataRequest(LaunchMode mode, const std::vector<QString>& ids)
{
    if (ids.empty()) {
        LOG(WARNING) << "Export of the shown photo asked without a photo";
        return;
    }
    bool exportIt = true;
    try {
        // An exception counts as a refusal: the export is dropped and nothing escapes from the
        // slot.
        exportIt = SaveBeforeExport(ids);
    } catch (...) {
        LOG(WARNING) << "Saving before the export failed: " << boost::current_exception_diagnostic_information();
        exportIt = false;
    }
    // Only the first id is passed on, which is also the only one SaveBeforeExport looks at.
    if (exportIt)
        emit exportData(mode, {ids.front()});
}

// False when the export must not run: the user cancelled, or the edits to save could not be saved.
bool PreviewFrame::SaveBeforeExport(std::vector<QString> const& ids)
{
    auto const entry = std::find_if(m_opened.begin(), m_opened.end(),
                                    [&ids](DataModel const& item) { return item.id == ids.front(); });
    // A photo that was not opened in this viewer has no edits here to save, so the export may go
    // on.
    if (entry == m_opened.end())
        return true;
    // The last entry is the photo in the workspace, and its document is asked further down. An
    // earlier one needs nothing unless changes were noted for it; with changes it has to be opened
    // again, because the result is written from the live document.
    if (entry != m_opened.end() - 1) {
        if (m_changedFiles.count(entry->path.utf8string()) == 0)
            return true;
        // Copied, because opening the photo may lead back to OnRibbonViewClicked, which rearranges
        // m_opened and would make the iterator invalid.
        DataModel const shown = *entry;
        OpenFileWithCustomCursor(shown.path.toQString());
    }
    auto controller = GetWorkspaceController(false);
    if (!controller || !HasUnsavedEdits())
        return true;
    Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate("PreviewFrame", "Attention"),
                       QCoreApplication::translate("PreviewFrame", "Would you like to save changes?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, App::Application::GetMainWindow());
    auto const answer = box.Exec();
    // With No the export runs on the file as it is on disk; with Cancel it does not run.
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Cancel)
        return false;

    auto document = controller->GetDocument();
    // Looked up again by id, since m_opened may have changed since the first search, while the
    // photo was opened or the box was up.
    DataModel item = *std::find_if(m_opened.begin(), m_opened.end(),
                                   [&ids](DataModel const& record) { return record.id == ids.front(); });
    bool const asNew = document->IsSaveAsNew();
    auto const result = ViewerSave::WriteResult(*document);
    if (!result) {
        ViewerSave::ShowSaveFailure(item);
        return false;
    }
    m_changedFiles.erase(item.path.utf8string());
    emit beforeDataUpdated({item});
    SP<IUndo> undo;
    // The argument is a reference: a receiver on the bus fills in the undo object before the emit
    // returns.
    emit getUndo(undo);
    // Kept from before the commit, because the record taken from the holder later may carry
    // another path.
    ioPath const original = item.path;
    UndoFileHolder holder(undo.get(), ViewerSave::FileLocker(GetUIController()), item, *result, asNew);
    try {
        ViewerSave::Commit(undo.get(), holder);
    } catch (...) {
        // Sent on failure too, so that whoever prepared for the change at beforeDataUpdated also
        // hears of its end.
        emit dataUpdated({item});
        ViewerSave::ShowSaveFailure(item);
        return false;
    }
    item = holder.GetData();
    // Saving as a new file can change the record, so the copies in m_opened and the model are
    // replaced. They are matched by id, which does not depend on the path.
    if (asNew) {
        for (auto& opened : m_opened)
            if (opened.id == item.id)
                opened = item;
        m_model->setData(QModelIndex(), QVariant::fromValue(item), ROLE_DATA);
    }
    emit dataUpdated({item});
    // The workspace knows the photo by the name it was opened under, so that is the name whose
    // cached state is dropped.
    ReopenImage(original);
    return true;
}

void PreviewFrame::OnCompareIsActivated(bool active, Sorvent::CompareType type)
{
    if (type != Sorvent::CompareType::SideBySide)
        return;
    auto& f = *m_form;
    // Holding the original meanwhile would end the side-by-side compare's hold on the bars.
    if (m_overlayCompareButton)
        m_overlayCompareButton->setEnabled(!active);
    if (active) {
        if (m_scaleWidget) {
            // Saved before the compare state is set, so that RestoreState below can bring back the
            // scale widget's own state.
            m_scaleWidget->SaveState();
            m_scaleWidget->SetState(Sorvent::WorkspaceScaleWidget::STATE_COMPARE);
        }
        PagingButtons(true);
    } else {
        // Painting is held back while pending events are delivered and the scale state is
        // restored, so the steps in between do not flicker on screen.
        f.graphicsView->setUpdatesEnabled(false);
        QCoreApplication::sendPostedEvents();
        if (m_scaleWidget)
            m_scaleWidget->RestoreState();
        f.graphicsView->setUpdatesEnabled(true);
        PagingButtons(false);
    }
    // Showing the frame also makes HalvesLabels place its two labels over the halves of the view.
    f.sideBySideCompareFrame->setVisible(active);
}

// Leaving the viewer with unsaved changes

void PreviewFrame::OnBriskenStateChangeRequested(BriskenStateChangeRequest& request)
{
    try {
        // The open photo has not been left yet, so its edits are noted now, as they would be on a
        // switch to another photo.
        OnBeforeWorkspaceControllerReset();
        if (m_changedFiles.empty())
            return;
        auto const listed = request.data.value(BriskenStateChangeRequest::KEY_DATA_MODELS);
        // The request may name the photos it is about; otherwise those visited in this viewer are
        // taken.
        DataModels candidates = listed.canConvert<DataModels>() ? listed.value<DataModels>() : m_opened;

        std::set<std::string> pending;
        // If a and c have changes and the candidates are a, b and c, pending becomes a and c, and
        // b is dropped from the candidates below.
        for (auto const& item : candidates)
            if (m_changedFiles.count(PlatformName(item)))
                pending.insert(PlatformName(item));
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&pending](DataModel const& item) {
                                            return !pending.count(PlatformName(item));
                                        }),
                         candidates.end());
        if (candidates.empty())
            return;
        auto* all = AllData(m_model);
        auto ids = all ? DataModel::ToIds(*all) : std::vector<QString>();
        // Sorted for the binary_search below, which drops photos that are no longer in the model.
        // If the model gives no list, there are no ids, no candidate is left and the request
        // passes without a question.
        std::sort(ids.begin(), ids.end());
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&ids](DataModel const& item) {
                                            return !std::binary_search(ids.begin(), ids.end(), item.id);
                                        }),
                         candidates.end());
        if (candidates.empty())
            return;

        QString text = QCoreApplication::translate("PreviewFrame", "Would you like to save %1 changed files?")
                           .arg(candidates.size());
        auto const writable = Util::CheckFormatsWritable(candidates);
        // Both parts go in with one arg call, so a percent sign with a digit inside either of them
        // is not taken for another place to fill.
        if (!writable.first)
            text = QStringLiteral("%1\n%2").arg(text, writable.second);
        Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate("PreviewFrame", "Attention"), text,
                           QMessageBox::NoButton, App::Application::GetMainWindow(),
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        Sorvent::StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel},
                               QMessageBox::NoButton);
        auto const answer = box.Exec();
        if (answer == QMessageBox::Save) {
            SaveChangedCandidates(candidates, request);
            // Saving reports a problem through the request and has then already cleared the marks
            // of the photos it did save, so the cleanup below is skipped.
            if (!request.accepted)
                return;
        } else if (answer != QMessageBox::Discard) {
            // Cancel and closing the box in some other way both keep the user in the viewer.
            request.accepted = false;
            return;
        }
        // Reached after a full save or after Discard. In both cases the cached edits are dropped
        // along with the marks, so the same photos are not asked about again.
        for (auto const& name : pending) {
            emit resetWorkspaceControllerCache(name);
            m_changedFiles.erase(name);
        }
    } catch (...) {
        LOG(WARNING) << "Leaving the viewer failed: " << boost::current_exception_diagnostic_information();
        // After an unexpected failure the edits may still be unsaved, so the viewer is not left.
        request.accepted = false;
    }
}

// A photo whose save fails is reported, stays changed and refuses the change of screen; the others are
// saved, one undo step each.
void PreviewFrame::SaveChangedCandidates(DataModels const& candidates, BriskenStateChangeRequest& request)
{
    // Disk space and write access are checked for the whole batch before the first result is
    // written; a refusal here leaves the photos as they were.
    if (!Util::CheckSaveAvailableDialog(candidates, Util::DiskSpace | Util::FolderWritable | Util::FileWritable)) {
        request.accepted = false;
        return;
    }
    // The compare is ended first, since the loop below opens one photo after another in the same
    // workspace.
    if (m_sideBySideCompareButton && m_sideBySideCompareButton->isChecked())
        m_sideBySideCompareButton->click();
    SP<IUndo> undo;
    emit getUndo(undo);
    auto& locker = ViewerSave::FileLocker(GetUIController());

    struct Written {
        UndoFileHolder holder;
        DataModel record;
        bool inPlace;
    };
    std::vector<Written> written;
    // Space for the whole batch is reserved, so growing the vector does not move holders that are
    // already in it.
    written.reserve(candidates.size());
    DataModels failed;
    // This first pass only writes the results, each from its own document. They are committed in
    // the second loop, after beforeDataUpdated has announced the change. The loop variable is a
    // copy, because a lost photo gets another path.
    for (auto candidate : candidates) {
        auto controller = GetWorkspaceController(false);
        if (controller && controller->GetFileName() != candidate.path.toQString()) {
            // Emitted directly and not through the ribbon, so the selection does not jump while
            // the batch is saved. The controller is fetched again because opening can replace it.
            emit openFile(candidate.path.toQString());
            controller = GetWorkspaceController(false);
        }
        auto document = controller ? controller->GetDocument() : SP<Crestal::ICrestalDocument>();
        auto const result = document ? ViewerSave::WriteResult(*document) : std::nullopt;
        // Covers both a photo that did not open and a result that could not be written. It is
        // noted, and the loop goes on with the next one.
        if (!result) {
            failed.push_back(candidate);
            continue;
        }
        bool const asNew = document->IsSaveAsNew();
        bool const lost = candidate.IsLost();
        // A lost photo's path becomes that of the result already here, before the holder and the
        // record are made from it.
        if (lost)
            candidate.path = *result;
        DataModel record = candidate;
        if (asNew)
            record.path = *result;
        written.push_back({UndoFileHolder(undo.get(), locker, candidate, *result, asNew), record, lost});
    }

    emit beforeDataUpdated(candidates);
    DataModels saved;
    for (auto& entry : written) {
        // A lost photo's missing file is not replaced: its record points at the result from now on.
        if (entry.inPlace) {
            entry.holder.Clear();
            saved.push_back(entry.record);
            continue;
        }
        try {
            ViewerSave::Commit(undo.get(), entry.holder);
            saved.push_back(entry.holder.GetData());
        } catch (...) {
            // A failed commit does not stop the others: with a, b and c and a failure at b, a and
            // c are saved and b is reported at the end.
            LOG(WARNING) << "Saving " << entry.record.path.utf8string()
                         << " failed: " << boost::current_exception_diagnostic_information();
            failed.push_back(entry.record);
        }
    }
    emit dataUpdated(saved);
    if (auto* ui = GetUIController())
        if (auto* statistics = ui->GetStatisticsEventHandler())
            statistics->Event(Crestal::IStatisticsEventHandler::NAME_SAVE_CHANGES_IN_VIEW_MODE,
                              UpdateStat(LaunchMode::Undefined, saved.size(), StatParams()));
    // If everything was saved, the caller clears the marks and cached states itself.
    if (failed.empty())
        return;
    // After a failure the caller returns early, so the saved photos are cleared here. The failed
    // ones keep their marks and are asked about again at the next attempt to leave.
    for (auto const& item : saved) {
        emit resetWorkspaceControllerCache(PlatformName(item));
        m_changedFiles.erase(PlatformName(item));
    }
    for (auto const& item : failed)
        ViewerSave::ShowSaveFailure(item);
    request.accepted = false;
}

} // namespace Kelvor::Brisken
