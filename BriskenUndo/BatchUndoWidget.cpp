/*
 * Puts undo and redo buttons, with application-wide shortcuts, in front of the batch undo journal.
 * The constructor asks for the journal over the signal bus and registers the widget as its event
 * handler; clicks then go to UnDo and ReDo, and the journal answers through the Handle methods.
 * HandleChange reads the journal's state back into the buttons, while the data handlers pass
 * changed items on to the bus and confirm the finished step with a tip. The registration lasts
 * until the destructor.
 */
#include "BriskenUndo/BatchUndoWidget.h"

#include "ui_BatchUndoWidget.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/UndoItem.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "Velmora/Exception.h"

#include "SorventUtil/Hotkeyable.h"
#include "SorventUtil/HotkeyableImpl.h"
#include "SorventUtil/IToolTipProvider.h"
#include "SorventUtil/StyleAlertBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks below: the marks leave the English
// text as it is, and Translate later looks it up under this context.
char const* const CONTEXT = "Kelvor::Brisken::BatchUndoWidget";
QString const UNDO_ICON = QStringLiteral(":/BriskenUI/UndoRedo/Undo/normal.png");
QString const REDO_ICON = QStringLiteral(":/BriskenUI/UndoRedo/Redo/normal.png");
char const* const HOTKEY_CONTEXT_TAG = "hotkeyContextTag";
QString const HOTKEY_CONTEXT_APPLICATION = QStringLiteral("application");
int const HOTKEY_PRESS_MS = 100;

QString Translate(char const* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

char const* ActionWord(IUndo::Action action)
{
    switch (action) {
    case IUndo::Action::Add:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "add");
    case IUndo::Action::Rename:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "rename");
    case IUndo::Action::Process:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "process");
    case IUndo::Action::Remove:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "remove");
    case IUndo::Action::Restore:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "restore");
    }
    return "";
}

char const* TargetWord(IUndo::Target target)
{
    switch (target) {
    case IUndo::Target::Photo:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "photo");
    case IUndo::Target::Album:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "album");
    case IUndo::Target::Tag:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "tag");
    case IUndo::Target::None:
        break;
    }
    return "";
}

QString WordOf(char const* word)
{
    return *word ? Translate(word) : QString();
}

// The three are filled in at once, so that a word holding "%1" stays as it is.
QString GetText(char const* format, UndoItem const& header)
{
    // With Rename, Photo and a count of 3, the untranslated "Undo %1 %2 (%3)" becomes "Undo rename
    // photo (3)"; Target::None leaves the place of %2 blank.
    return Translate(format).arg(WordOf(ActionWord(header.action)), WordOf(TargetWord(header.target)),
                                 QString::number(header.count));
}

// The confirmation tip; whoever shows it deletes it.
class UndoToolTipProvider : public QObject, public virtual Sorvent::IToolTipProvider {
public:
    UndoToolTipProvider(QString description, QString iconPath)
        : m_description(std::move(description)), m_iconPath(std::move(iconPath))
    {}

    QString GetDescription() const override { return m_description; }
    QString GetSettingsName() const override { return QString::fromLatin1(metaObject()->className()); }
    bool NeedToDelete() const override { return true; }
    QString GetIconPath() override { return m_iconPath; }

private:
    QString m_description;
    QString m_iconPath;
};

} // namespace

BatchUndoWidget::BatchUndoWidget(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_ui(std::make_unique<Ui_BatchUndoWidget>())
{
    m_ui->setupUi(this);
    m_undoAction = CreateAction(m_ui->undoButton, QStringLiteral("undo"), QStringLiteral("MenuActionUndo"));
    m_redoAction = CreateAction(m_ui->redoButton, QStringLiteral("redo"), QStringLiteral("MenuActionRedo"));
    // Both start disabled so that UpdateTooltips, which asks the journal for an item only when an
    // action is enabled, uses the plain texts until HandleChange has read the state.
    m_undoAction->setEnabled(false);
    m_redoAction->setEnabled(false);
    connect(m_ui->undoButton, &QAbstractButton::clicked, this, &BatchUndoWidget::OnUndoButtonClicked);
    connect(m_ui->redoButton, &QAbstractButton::clicked, this, &BatchUndoWidget::OnRedoButtonClicked);

    using namespace BriskenInt::IObjectsConnectorID;
    Util::ObjectsConnector::registerEmitter(GET_BATCH_UNDO, this, SIGNAL(getUndo(SP<IUndo>&)), false);
    Util::ObjectsConnector::registerEmitter(BEFORE_DATA_UPDATED, this, SIGNAL(beforeDataUpdated(const DataModels&)),
                                            false);
    Util::ObjectsConnector::registerEmitter(DATA_UPDATED, this, SIGNAL(dataUpdated(const DataModels&)), false);
    // The receiver fills m_undo through the reference, so the answer must be there when emit
    // returns. If it is not, the throw leaves the constructor, and the destructor, which uses
    // m_undo unchecked, does not run.
    emit getUndo(m_undo);
    if (!m_undo)
        VELMORA_THROW(Exception, "No batch undo journal answers on the bus");
    m_undo->RegisterEventHandler(this);
    // The request is made once, so its emitter goes again; the two data emitters stay for later
    // undo and redo runs.
    Util::ObjectsConnector::unregisterEmitter(GET_BATCH_UNDO, this, SIGNAL(getUndo(SP<IUndo>&)));

    Sorvent::HotkeyableImpl::parse(m_undoAction.data());
    Sorvent::HotkeyableImpl::parse(m_redoAction.data());
    UpdateTooltips();
    // Events from before the registration were not seen, so the present state is fetched here.
    HandleChange(UndoRedoMode::None);
}

BatchUndoWidget::~BatchUndoWidget()
{
    // Comes first, while m_undo is still set, so that the journal stops calling a widget that is
    // going away.
    m_undo->UnregisterEventHandler(this);
    m_undo.reset();
}

QAction* BatchUndoWidget::CreateAction(QAbstractButton* button, QString const& hotkeyTag, QString const& name)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    addAction(action);
    action->setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, hotkeyTag);
    action->setProperty(HOTKEY_CONTEXT_TAG, HOTKEY_CONTEXT_APPLICATION);
    // The shortcut works wherever the focus is in the application.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The shortcut presses the button instead of calling the journal, so it takes the same path as
    // the mouse: a press shown for 100 ms, then clicked, then the slot.
    connect(
        action, &QAction::triggered, action, [button] { button->animateClick(HOTKEY_PRESS_MS); }, Qt::DirectConnection);
    return action;
}

void BatchUndoWidget::OnUndoButtonClicked()
{
    m_undo->UnDo();
}

void BatchUndoWidget::OnRedoButtonClicked()
{
    m_undo->ReDo();
}

void BatchUndoWidget::Retranslate()
{
    UpdateTooltips();
}

void BatchUndoWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The texts are put together in code, so a language change has to build them anew.
    if (event->type() == QEvent::LanguageChange)
        UpdateTooltips();
}

// Ignores the mode and reads both states afresh. The actions are set before UpdateTooltips, which
// picks its texts by their enabled state.
void BatchUndoWidget::HandleChange(UndoRedoMode)
{
    bool const undoEnabled = m_undo->IsUndoEnabled();
    m_undoAction->setEnabled(undoEnabled);
    m_ui->undoButton->setEnabled(undoEnabled);
    bool const redoEnabled = m_undo->IsRedoEnabled();
    m_redoAction->setEnabled(redoEnabled);
    m_ui->redoButton->setEnabled(redoEnabled);
    UpdateTooltips();
}

// An enabled action names the step it would act on; a disabled one gets a general text without the
// journal being asked. The buttons take their tips from the action texts, so those are set first.
void BatchUndoWidget::UpdateTooltips()
{
    m_undoAction->setText(
        m_undoAction->isEnabled()
            ? GetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "Undo %1 %2 (%3)"), m_undo->GetUndoItem())
            : tr("Undo changes"));
    m_redoAction->setText(
        m_redoAction->isEnabled()
            ? GetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "Redo %1 %2 (%3)"), m_undo->GetRedoItem())
            : tr("Redo changes"));
    m_ui->undoButton->setToolTip(m_undoAction->text());
    m_ui->redoButton->setToolTip(m_redoAction->text());
}

void BatchUndoWidget::HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const& items)
{
    emit beforeDataUpdated(items);
}

void BatchUndoWidget::HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const& header, DataModels const& items)
{
    emit dataUpdated(items);
    ShowConfirmation(mode, header);
}

void BatchUndoWidget::ShowConfirmation(UndoRedoMode mode, UndoItem const& header) const
{
    QString text;
    QString icon;
    if (mode == UndoRedoMode::Redo) {
        text = GetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "%1 %2 (%3) was reapplied"), header);
        icon = REDO_ICON;
    } else if (mode == UndoRedoMode::Undo) {
        text = GetText(QT_TRANSLATE_NOOP("Kelvor::Brisken::BatchUndoWidget", "%1 %2 (%3) was canceled"), header);
        icon = UNDO_ICON;
    }
    // UndoRedoMode::None matches neither branch above and ends here with no tip.
    if (text.isEmpty())
        return;
    auto* controller = GetUIController();
    if (!controller) {
        LOG(WARNING) << "No workspace to show the undo tip: " << text.toStdString();
        return;
    }
    // Made only once a controller is there to take it, since the tip is a bare pointer that
    // whoever shows it deletes.
    controller->ShowToolTip(new UndoToolTipProvider(text, icon));
}

void BatchUndoWidget::HandleError(UndoRedoMode, std::size_t count, QString const& message)
{
    ShowWarning(count, message);
}

// A message from the journal replaces the general text, and the count is then not shown.
void BatchUndoWidget::ShowWarning(std::size_t count, QString const& message)
{
    QString const text =
        message.isEmpty() ? tr("Some files were processed with errors: %1").arg(QString::number(count)) : message;
    Util::AlertBox box(Util::AlertBox::Level(1), tr("Attention!"), text, QMessageBox::Ok,
                       App::Application::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

} // namespace Kelvor::Brisken
