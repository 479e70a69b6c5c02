/*
 * Builds a row of seven effect buttons from one table and turns clicks and bus requests into runs
 * of a batch applier. Clicks, PROCESS_SELECTED_DATA and PROCESS_DATA meet in ProcessImpl, which
 * makes its checks, obtains a settings creator and registers the request with the applier that
 * EnsureApplier makes on first need. The applier reports through a callback to
 * OnApplyEffectFinished, which announces the items, sends statistics and shows a tip. A button's
 * object name is its action name, so the table and the click handler share one key. A request made
 * during a run is dropped.
 */
#include "BriskenUI/UI/Batch/BatchProcessingWidget.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"
#include "BriskenUI/UI/Batch/BatchEffectApplierImpl.h"
#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"
#include "BriskenUI/UI/Batch/SettingsCreator.h"
#include "BriskenUI/UI/Notices/ProcessingInfoTipProvider.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/PhotoMetadata.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Crestal/IStatisticsEventHandler.h"
#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"
#include "Quolm/Application.h"
#include "SorventUtil/CoreEventHandlerUI.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include <glog/logging.h>

#include <array>

namespace Kelvor::Brisken {
namespace {

char const* const CONTEXT = "BatchProcessingWidget";

// The texts are untranslated source strings that Retranslate looks up each time, so a language
// switch needs no new buttons. A null tooltip makes Retranslate leave the button's tip alone.
struct ButtonText {
    QString const& name;
    char const* text;
    char const* tooltip;
    Qt::FocusPolicy focus;
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and yields it unchanged. Its
// context literal has to equal CONTEXT, or the lookup in Retranslate misses the translation. Rows
// share their index with Form::buttons, so both arrays must keep the same length.
std::array<ButtonText, 7> const BUTTONS{{
    {ImageProcessingHelper::AUTO_ENHANCE, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Auto enh."),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Auto enhance"), Qt::ClickFocus},
    {ImageProcessingHelper::TRANSPOSE_LEFT, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Rotate count.clock"),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Rotate counterclockwise"), Qt::TabFocus},
    {ImageProcessingHelper::TRANSPOSE_RIGHT, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Rotate clock."),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Rotate clockwise"), Qt::TabFocus},
    {ImageProcessingHelper::FLIP_HOR, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Flip hor."),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Flip horizontally"), Qt::ClickFocus},
    {ImageProcessingHelper::FLIP_VERT, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Flip vert."),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Flip vertically"), Qt::TabFocus},
    {ImageProcessingHelper::AUTO_ALIGN, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Align"), nullptr, Qt::TabFocus},
    {ImageProcessingHelper::RESIZE, QT_TRANSLATE_NOOP("BatchProcessingWidget", "Resize"),
     QT_TRANSLATE_NOOP("BatchProcessingWidget", "Resize"), Qt::TabFocus},
}};

} // namespace

// These pointers own nothing: the layout and the buttons are children of the widget, and Qt
// deletes them with it.
struct BatchProcessingWidget::Form {
    QHBoxLayout* horizontalLayout = nullptr;
    std::array<QToolButton*, 7> buttons{};
};

BatchProcessingWidget::BatchProcessingWidget(IUIController& controller, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_form(std::make_unique<Form>()), m_controller(controller)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BatchProcessingWidget"));
    resize(1165, 200);
    m_form->horizontalLayout = new QHBoxLayout(this);
    m_form->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_form->horizontalLayout->setSpacing(8);
    m_form->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        bool const align = BUTTONS[i].name == ImageProcessingHelper::AUTO_ALIGN;
        // Both branches yield a QToolButton pointer, so the cast below is valid only under the
        // same align flag.
        auto* button = align ? new BriskenDownloadableButton(this) : new QToolButton(this);
        // OnApplyEffectClicked reads this name back as the action to run, so it must stay the
        // table's name.
        button->setObjectName(BUTTONS[i].name);
        button->setFocusPolicy(BUTTONS[i].focus);
        // The download button is enabled by the state of its files.
        if (align)
            DownloadableButtonSetup(static_cast<BriskenDownloadableButton&>(*button));
        connect(button, &QToolButton::clicked, this, &BatchProcessingWidget::OnApplyEffectClicked);
        m_form->horizontalLayout->addWidget(button);
        m_form->buttons[i] = button;
    }
    // Has to come after the loop, because it dereferences every entry of m_form->buttons.
    Retranslate();
    using Util::ObjectsConnector;
    // SIGNAL and SLOT turn signatures into text that is matched at run time. A signature changed
    // in the header must be changed here too, as the compiler does not compare them.
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                      SIGNAL(getUndo(SP<IUndo>&)), false);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, this,
                                      SIGNAL(beforeDataUpdated(const DataModels&)), false);
    ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this,
                                      SIGNAL(dataUpdated(const DataModels&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::PROCESS_DATA, this,
                                       SLOT(OnProcessData(LaunchMode, const QString&, const DataModel&)), false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::PROCESS_SELECTED_DATA, this,
                                       SLOT(OnProcessSelectedData(LaunchMode, const QString&)), false);
}

// Defined here because unique_ptr needs Form, CoreEventHandlerUI and BatchEffectApplierImpl to be
// complete types when it deletes them. Members die in reverse order of declaration, so m_applier
// goes before m_alert, whose handler it may have been given.
BatchProcessingWidget::~BatchProcessingWidget() = default;

bool BatchProcessingWidget::IsProcessing() const
{
    return m_applier && m_applier->IsRunning();
}

void BatchProcessingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void BatchProcessingWidget::Retranslate()
{
    setWindowTitle(QCoreApplication::translate(CONTEXT, "Form"));
    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        auto* button = m_form->buttons[i];
        button->setText(QCoreApplication::translate(CONTEXT, BUTTONS[i].text));
        // The download button keeps the tip that tells the state of its files.
        if (BUTTONS[i].tooltip)
            button->setToolTip(QCoreApplication::translate(CONTEXT, BUTTONS[i].tooltip));
    }
}

// The controller from GetUIController comes first; the constructor's one is used when that is
// null. Without a selecter the list is empty, which both callers take as nothing to do.
DataModels BatchProcessingWidget::GetSelection() const
{
    auto* ui = GetUIController();
    auto* selecter = ui ? ui->GetSelecter() : m_controller.GetSelecter();
    return selecter ? selecter->GetSelectedData(true) : DataModels();
}

void BatchProcessingWidget::OnApplyEffectClicked()
{
    // sender() is null when the slot is called directly instead of through a signal, and then
    // there is no action name to read.
    auto const* button = sender();
    if (!button)
        return;
    auto const selection = GetSelection();
    if (selection.empty())
        return;
    ProcessImpl(LaunchMode::MultiplePanelButton, button->objectName(), selection);
}

void BatchProcessingWidget::OnProcessSelectedData(LaunchMode mode, const QString& actionName)
{
    auto const selection = GetSelection();
    if (!selection.empty())
        ProcessImpl(mode, actionName, selection);
}

void BatchProcessingWidget::OnProcessData(LaunchMode mode, const QString& actionName, const DataModel& item)
{
    ProcessImpl(mode, actionName, DataModels{item});
}

// Makes the applier once and keeps it for later runs. On failure m_applier stays null, so the next
// request tries again.
bool BatchProcessingWidget::EnsureApplier()
{
    if (m_applier)
        return true;
    SP<IUndo> undo;
    // A receiver fills undo through the reference while the emit runs. If none does, undo stays
    // null and the check below refuses the run.
    emit getUndo(undo);
    auto* watcher = m_controller.GetFileWatcher();
    if (!undo || !watcher) {
        LOG(WARNING) << "Batch processing needs the batch undo and the file watcher";
        return false;
    }
    auto* handler = m_controller.GetCoreEventHandler();
    if (!handler) {
        // Held in a member because the applier is handed a reference to it and lives on after this
        // call.
        m_alert = std::make_unique<Sorvent::CoreEventHandlerUI>(App::Application::GetMainWindow());
        handler = m_alert.get();
    }
    m_applier = std::make_unique<BatchEffectApplierImpl>(
        undo, watcher->GetFileLocker(), *handler,
        [this](DataModels const& items, Crestal::ICrestalDrawer::Statistics const& statistics, std::size_t unchanged) {
            OnApplyEffectFinished(items, statistics, unchanged);
        },
        m_progress);
    return true;
}

// Every refusal returns before beforeDataUpdated is emitted, so listeners hear that signal only
// when RegisterRequest comes next. Keep new checks above the emit.
void BatchProcessingWidget::ProcessImpl(LaunchMode mode, QString const& actionName, DataModels const& items)
{
    try {
        if (items.empty() || IsProcessing())
            return;
        auto const reason = GetUnavailableReason(actionName);
        if (!reason.isEmpty()) {
            Util::AlertBox(Util::AlertBox::Information, QCoreApplication::translate(CONTEXT, "Information"), reason,
                           QMessageBox::Ok, App::Application::GetMainWindow())
                .Exec();
            return;
        }
        if (!Util::CheckSaveAvailableDialog(items, Util::DiskSpace | Util::FolderWritable | Util::FileWritable))
            return;
        if (!Util::CheckFormatsWritableDialog(items))
            return;
        if (!EnsureApplier())
            return;
        // Only a single photo has one frame size to offer as the basis for settings; with two or
        // more, the unset frame info goes in instead.
        auto const frameInfo = items.size() == 1 ? Util::GetFrameInfo(items.front().path) : UnsetFrameInfo();
        auto creator = GetSettingsCreator(actionName, frameInfo);
        // An empty creator ends the request without a message.
        if (!creator)
            return;
        // A context menu request skips the demo; for other modes a false result from ShowDemo ends
        // the request.
        if (mode != LaunchMode::ContextMenu &&
            !ShowDemo(DemoInfoProvider::DemoTypes::IMAGE_PROCESSING, DemoInfoProvider::StartMode::AtOnce))
            return;
        emit beforeDataUpdated(items);
        m_applier->RegisterRequest(mode, std::move(creator), items);
    } catch (std::exception const& e) {
        LOG(WARNING) << "Cannot start the batch " << actionName.toStdString() << ": " << DescriptionOrDefault(e);
        // Uses a handler of its own, since the exception may come before EnsureApplier has set one
        // up. boost::current_exception must be called inside the catch block to pick up the
        // exception being handled.
        Sorvent::CoreEventHandlerUI(App::Application::GetMainWindow())
            .Throw(Crestal::ICoreEventHandler::ThrowEvent{boost::current_exception(), {}, {}});
    }
}

void BatchProcessingWidget::OnApplyEffectFinished(DataModels const& items,
                                                  Crestal::ICrestalDrawer::Statistics const& statistics,
                                                  std::size_t unchanged)
{
    // An empty list is not announced, yet the statistics and the tip still go out, with a count of
    // 0.
    if (!items.empty())
        emit dataUpdated(items);
    if (auto* sink = m_controller.GetStatisticsEventHandler()) {
        // Copied because statistics is const, while UpdateStat is given the parameters by move.
        auto params = statistics.second;
        sink->Event(statistics.first, UpdateStat(m_applier->GetLaunchMode(), items.size(), std::move(params)));
    }
    m_controller.ShowToolTip(new ProcessingInfoTipProvider(items.size(), unchanged, nullptr));
}

} // namespace Kelvor::Brisken
