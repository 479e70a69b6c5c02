/*
 * Builds the effect bar of the single-photo viewer and applies the chosen effect to the open photo
 * through the workspace's drawer. One table names the effects, and each name serves as the
 * button's object name and as the action that a click looks up. The bar registers with the current
 * workspace controller as a drawer event handler and has to unregister before that controller is
 * replaced or the bar dies. A resize opens a pending operation, which is closed when a frame
 * arrives and the drawer's settings include the resize.
 */
#include "BriskenUI/UI/Viewer/SingleProcessingWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"
#include "BriskenUI/UI/Batch/SettingsCreator.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Viewer/CropTool.h"
#include "BriskenUI/UI/Viewer/UneditablePhotoNotice.h"

#include "BriskenInt/IUIController.h"
#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "Crestal/IEffectSettings.h"
#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IPendingOperation.h"
#include "SorventUtil/IWorkspaceController.h"

#include "Zandry/SettingsResizer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {

// The name identifies the button and is not translated. The other two are source texts for
// translation, and an empty toolTip means that Retranslate leaves the button's tip alone.
struct EffectText {
    char const* name;
    char const* text;
    char const* toolTip;
};

// The order of the rows is the order of the buttons. QT_TRANSLATE_NOOP only marks a text for
// extraction, and the lookup happens in Translate, so the same table serves after a language
// change.
EffectText const EFFECT_TEXTS[] = {
    {"autoEnhance", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Auto enh."),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Auto enhance")},
    {"transposeLeft", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Rotate count.clock"),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Rotate counterclockwise")},
    {"transposeRight", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Rotate clock."),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Rotate clockwise")},
    {"flipH", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Flip hor."),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Flip horizontally")},
    {"flipV", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Flip vert."),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Flip vertically")},
    {"align", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Align"), ""},
    {"resize", QT_TRANSLATE_NOOP("SingleProcessingWidget", "Resize"),
     QT_TRANSLATE_NOOP("SingleProcessingWidget", "Resize")},
};

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and gives back the source text.
QString Translate(char const* text)
{
    return QCoreApplication::translate("SingleProcessingWidget", text);
}

} // namespace

SingleProcessingWidget::SingleProcessingWidget(IUIController* uiController,
                                               std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator,
                                               std::weak_ptr<Sorvent::IPaintTool> paintTool, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QWidget(parent, flags), m_uiController(uiController)
{
    m_cropTool = CropTool::Create(std::move(registrator), std::move(paintTool), this);
    if (objectName().isEmpty())
        setObjectName("SingleProcessingWidget");
    resize(437, 22);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName("horizontalLayout");
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(6, 0, 6, 0);
    for (auto const& effect : EFFECT_TEXTS)
        AddEffectButton(effect.name);
    Util::ObjectsConnector::registerReceiver(Sorvent::SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                             SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);
    // Index 1 puts the crop button after the first effect, giving autoEnhance, crop, transposeLeft
    // and so on. It needs the loop above to have filled the layout.
    m_layout->insertWidget(1, m_cropTool->GetToolButton(Retranslatable::BUTTON_CROP));
    // Finds the buttons by object name, so it has to come after they are created.
    Retranslate();
}

// Closes an open resize and takes this object off the controller's handlers, which would otherwise
// keep a pointer to a deleted widget.
SingleProcessingWidget::~SingleProcessingWidget()
{
    EndPendingResize();
    if (auto controller = GetWorkspaceController(false))
        controller->UnregisterDrawerEventHandler(this);
}

// "align" is a download button: its files' state enables it.
QToolButton* SingleProcessingWidget::AddEffectButton(char const* name)
{
    bool const align = ImageProcessingHelper::AUTO_ALIGN == QLatin1String(name);
    auto* button = align ? new BriskenDownloadableButton(this) : new QToolButton(this);
    button->setObjectName(name);
    // A click does not move the keyboard focus to the button, so it stays where it was.
    button->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(button);
    // The cast holds because the same align flag chose the type created above.
    if (align)
        DownloadableButtonSetup(static_cast<BriskenDownloadableButton&>(*button));
    // All effect buttons share one slot, which tells them apart by the sender's object name.
    connect(button, &QToolButton::clicked, this, &SingleProcessingWidget::OnApplyEffectClicked);
    return button;
}

QWidget* SingleProcessingWidget::GetCropToolPanel()
{
    return m_cropTool->GetToolPanel();
}

void SingleProcessingWidget::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    // Must run before the base class stores the new controller, because after that the previous
    // one can no longer be reached from here.
    if (auto previous = GetWorkspaceController(false))
        previous->UnregisterDrawerEventHandler(this);
    IWorkspaceUser::SetWorkspaceController(controller);
    auto live = controller.lock();
    // With an expired pointer there is nothing to register with. The bar has already left the
    // previous controller by then.
    if (!live)
        return;
    m_cropTool->SetWorkspaceController(controller);
    live->RegisterDrawerEventHandler(this);
}

// A failing effect is reported here: a click handler has no caller to throw to.
void SingleProcessingWidget::OnApplyEffectClicked()
{
    // sender() is null when the slot is called directly and not by a signal; the action is then an
    // empty string.
    QString const action = sender() ? sender()->objectName() : QString();
    try {
        ApplyEffect(action);
    } catch (...) {
        std::string const message = boost::current_exception_diagnostic_information();
        LOG(WARNING) << "Effect " << action.toStdString() << " failed: " << message;
        Util::AlertBox box(Util::AlertBox::Warning, tr("Attention"), tr("The effect could not be applied."),
                           QMessageBox::Ok, App::Application::GetMainWindow());
        box.Exec();
    }
}

// A name that is not empty makes ApplyEffect show a notice when there is no drawer; an empty one
// makes it return silently. The crop tool gets the same name.
void SingleProcessingWidget::SetUnreadablePhoto(QString const& name)
{
    m_unreadable = name;
    m_cropTool->SetUnreadablePhoto(name);
}

void SingleProcessingWidget::ApplyEffect(QString const& action)
{
    auto controller = GetWorkspaceController(true);
    auto drawer = controller->GetDrawer();
    if (!drawer) {
        if (!m_unreadable.isEmpty())
            TellPhotoCannotBeEdited(m_unreadable);
        return;
    }
    // The record is built from the file's path just for the check that follows, which covers the
    // folder and the file but not disk space.
    auto const items = DataModel::FromPath({FromQString(controller->GetFileName())});
    if (!Util::CheckSaveAvailableDialog(items, Util::FolderWritable | Util::FileWritable))
        return;
    auto const creator = GetSettingsCreator(action, drawer->GetFrameInfo(-1));
    // An action without settings ends here, before a pending operation has been opened.
    if (!creator)
        return;
    if (action == ImageProcessingHelper::RESIZE) {
        // An earlier resize may still be open, and there is room for one token only. It is closed
        // first, so its Begin gets a matching End.
        EndPendingResize();
        m_pendingResize = controller->GetPendingOperation().Begin();
        // The controller that issued the token is remembered, since the bar may have been given
        // another one by the time the operation ends.
        m_resizeIssuer = controller;
    }
    // Comes after Begin, so that a frame produced by the resize finds the pending token.
    drawer->Apply(creator(drawer), {});
    auto const statistics = drawer->GetStatistics();
    auto* handler = m_uiController ? m_uiController->GetStatisticsEventHandler() : nullptr;
    // Statistics are optional: without a controller, a handler or an event name, nothing is sent.
    if (handler && !statistics.first.empty())
        handler->Event(statistics.first, UpdateStat(LaunchMode::SinglePanelButton, 1, StatParams(statistics.second)));
}

void SingleProcessingWidget::OnCompareIsActivated(bool active, Sorvent::CompareType)
{
    setDisabled(active);
}

// Closes the pending resize once the drawer's settings contain the resizer. Frames that arrive
// before that leave it open.
void SingleProcessingWidget::HandleFrameInternal(DrawerEventFrame const&)
{
    auto controller = GetWorkspaceController(false);
    auto drawer = controller ? controller->GetDrawer() : SP<Crestal::ICrestalDrawer>();
    if (!drawer || !m_pendingResize)
        return;
    if (Crestal::IEffectSettings::Find(drawer->GetSettings(-1), Proc::SettingsResizer::CLASS_ID))
        EndPendingResize();
}

// Can be called at any time, since a second call finds no token and returns. The destructor relies
// on this when a frame has already closed the resize.
void SingleProcessingWidget::EndPendingResize()
{
    if (!m_pendingResize)
        return;
    // If the issuing controller is gone, there is nobody to tell, and the token is simply dropped
    // below.
    if (auto issuer = m_resizeIssuer.lock())
        issuer->GetPendingOperation().End(*m_pendingResize);
    m_pendingResize.reset();
}

void SingleProcessingWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void SingleProcessingWidget::Retranslate()
{
    setWindowTitle(Translate("Form"));
    for (auto const& effect : EFFECT_TEXTS) {
        // Buttons are looked up by the name in the table, so renaming one there or on the widget
        // leaves it without text.
        auto* button = findChild<QToolButton*>(effect.name);
        if (!button)
            continue;
        button->setText(Translate(effect.text));
        // The button shows its icon only: the tool tip says what it does. The download button keeps the
        // tip that tells the state of its files.
        if (*effect.toolTip)
            button->setToolTip(Translate(effect.toolTip));
    }
}

} // namespace Kelvor::Brisken
