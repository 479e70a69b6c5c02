/*
 * Turns clicks on the action bar into bus requests for the shown photo and writes that photo's
 * edits back. The constructor builds the buttons from a list of types and registers the signals
 * and slots with the connector, through which the bar talks to the rest of the program. The bar
 * keeps no photo of its own: the send helpers and the save ask the provider at the moment they
 * run. A save checks, writes, files the undo step and then announces the result, in that order.
 * Handing photos to the editor goes through the same save when there are unsaved edits.
 */
#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/EditTagsButton.h"
#include "BriskenUI/UI/Viewer/ViewerSave.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/ThemePalette.h"

#include "SorventUtil/HotkeyableImpl.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/StyleAlertBox.h"
#include "SorventUtil/StyleFix.h"

#include <QAction>
#include <QHBoxLayout>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {

using Connector = Util::ObjectsConnector;

} // namespace

// The provider must not be null. It is moved into its member before Setup runs, because creating
// the favorite and tag buttons already asks it for the current photo.
SingleManipulationWidget::SingleManipulationWidget(std::vector<SingleManipulationType> const& types, BriskenState state,
                                                   std::unique_ptr<SingleManipulationWidgetDataProvider> provider,
                                                   QWidget* parent, Qt::WindowFlags flags)
    : Retranslatable(state, parent, flags), Hotkeyable(parent), m_provider(std::move(provider))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    Setup(types);
    Retranslate();
    namespace Shared = BriskenInt::IObjectsConnectorID;
    // SaveUnguarded emits the five signals registered from here on. SIGNAL and SLOT texts are
    // matched as strings at run time, so a changed signature in the header compiles without
    // complaint but no longer connects.
    Connector::registerEmitter(Shared::GET_BATCH_UNDO, this, SIGNAL(getUndo(SP<IUndo>&)), false);
    Connector::registerEmitter(Shared::BEFORE_DATA_UPDATED, this, SIGNAL(beforeDataUpdated(const DataModels&)), false);
    Connector::registerEmitter(Shared::DATA_UPDATED, this, SIGNAL(dataUpdated(const DataModels&)), false);
    Connector::registerEmitter(Sorvent::Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                               SIGNAL(resetWorkspaceControllerCache(const std::string&)), false);
    Connector::registerEmitter(Sorvent::SorventInt::IObjectsConnectorID::OPEN_FILE, this,
                               SIGNAL(openFile(const QString&)), false);
    Connector::registerReceiver(IObjectsConnectorID::DATA_WAS_CHANGED, this, SLOT(OnDataChanged()), false);
    Connector::registerReceiver(Sorvent::SorventInt::IObjectsConnectorID::COMPARE_IS_ACTIVE, this,
                                SLOT(OnCompareIsActivated(bool, Sorvent::CompareType)), false);

    // Saving has no button, only this action. Setup has already parsed the bar's hotkeys by now,
    // so the action is parsed separately, after its tag is set.
    m_saveAction = new QAction(this);
    addAction(m_saveAction);
    connect(m_saveAction, &QAction::triggered, this, [this] { Save(); });
    m_saveAction->setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, QStringLiteral("save"));
    Sorvent::HotkeyableImpl::parse(m_saveAction);
}

SingleManipulationWidget::~SingleManipulationWidget() = default;

// Runs once per widget: a QWidget holds one layout, and a second one would not be installed.
// Buttons appear in the order of the list. If Favorite were listed twice, there would be two
// buttons and m_favorite would follow the later one.
void SingleManipulationWidget::Setup(std::vector<SingleManipulationType> const& types)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
    for (auto type : types)
        CreateControl(type);
    // Has to come after the loop, because CreateControl sets the hotkey tags on the buttons.
    Sorvent::HotkeyableImpl::parse(this);
}

// Registers the signal on its channel before the button exists, so no click can come ahead of the
// registration. The widget owns the button as its parent; the caller connects the click.
QToolButton* SingleManipulationWidget::AddButton(QString const& name, QString const& channel, char const* signal)
{
    Connector::registerEmitter(channel, this, signal, false);
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    m_layout->addWidget(button);
    return button;
}

// Each case returns once its control is made, so leaving the switch means that the type was not
// handled.
void SingleManipulationWidget::CreateControl(SingleManipulationType type)
{
    namespace Shared = BriskenInt::IObjectsConnectorID;
    using Type = SingleManipulationType;
    switch (type) {
    case Type::Delete: {
        auto* button =
            AddButton(BUTTON_DELETE, Shared::DELETE_DATA, SIGNAL(deleteData(LaunchMode, const DataModels&, bool)));
        button->setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, QStringLiteral("delete"));
        connect(button, &QToolButton::clicked, this,
                [this] { SendWithModels(&SingleManipulationWidget::deleteData, true); });
        return;
    }
    case Type::DeletePermanently: {
        auto* button = AddButton(BUTTON_DELETE_PERMANENTLY_SINGLE, Shared::DELETE_DATA_PERMANENTLY,
                                 SIGNAL(deleteDataPermanently(LaunchMode, const DataModels&, bool)));
        // The same tag as on the Delete button, so one hotkey serves whichever of the two the bar
        // was built with.
        button->setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, QStringLiteral("delete"));
        connect(button, &QToolButton::clicked, this,
                [this] { SendWithModels(&SingleManipulationWidget::deleteDataPermanently, true); });
        return;
    }
    case Type::Restore: {
        auto* button = AddButton(BUTTON_RESTORE_SINGLE, Shared::RESTORE_DATA,
                                 SIGNAL(restoreData(LaunchMode, const DataModels&, bool)));
        connect(button, &QToolButton::clicked, this,
                [this] { SendWithModels(&SingleManipulationWidget::restoreData, true); });
        return;
    }
    case Type::Favorite: {
        // Kept in a member, unlike the plain request buttons, because its checked state has to be
        // refreshed when the photo or its data change.
        m_favorite = AddButton(BUTTON_FAVOURITE, IObjectsConnectorID::SET_FAVORITE,
                               SIGNAL(invertFavorite(LaunchMode, const DataModels&, bool)));
        Connector::registerEmitter(IObjectsConnectorID::IS_FAVORITE, this, SIGNAL(isFavorite(const QString&, bool&)),
                                   false);
        m_favorite->setCheckable(true);
        m_favorite->setIcon(App::ThemeToggleIcon(QStringLiteral(":/BriskenUI/Buttons/favourite"),
                                                 QStringLiteral(":/BriskenUI/Buttons/favouriteChecked")));
        // Emits isFavorite, so it must follow the registration of that signal. Otherwise the
        // question would reach nobody and the button would start unchecked.
        SetupFavoriteBtn();
        // A checkable button toggles before it emits clicked, so the flag is the new state: a
        // click on an unchecked button sends true.
        connect(m_favorite, &QToolButton::clicked, this,
                [this](bool checked) { SendWithModels(&SingleManipulationWidget::invertFavorite, checked); });
        return;
    }
    case Type::AddToAlbum: {
        auto* button = AddButton(BUTTON_ADD_TO_ALBUM, IObjectsConnectorID::ADD_PHOTO_TO_ALBUM,
                                 SIGNAL(addToAlbum(LaunchMode, const std::vector<QString>&)));
        connect(button, &QToolButton::clicked, this, [this] { SendWithIds(&SingleManipulationWidget::addToAlbum); });
        return;
    }
    case Type::Export: {
        auto* button = AddButton(BUTTON_EXPORT, IObjectsConnectorID::EXPORT_DATA_REQUEST,
                                 SIGNAL(exportDataRequest(LaunchMode, const std::vector<QString>&)));
        connect(button, &QToolButton::clicked, this,
                [this] { SendWithIds(&SingleManipulationWidget::exportDataRequest); });
        return;
    }
    case Type::OpenWithEditor: {
        auto* button = AddButton(BUTTON_OPEN_WITH_MARBLEO, IObjectsConnectorID::OPEN_FILES_WITH_EDITOR,
                                 SIGNAL(openWithEditor(LaunchMode, const QStringList&, const QString&)));
        // Does not send the request directly: unsaved edits are asked about first, and HandOver
        // then emits it.
        connect(button, &QToolButton::clicked, this, [this] { CheckOpenedFileSaved(true); });
        return;
    }
    case Type::Tags: {
        // Made without AddButton, so no channel is registered for it here. It gets the current id
        // now, and SetupTagBtn passes on later ones.
        m_tags = new EditTagsButton(LaunchMode::SinglePanelButton, this, EditTagsButton::Mode::CurrentData,
                                    m_provider->GetCurrentData().id);
        Sorvent::StyleFix::Instance().TrackHover(m_tags.data(), QString());
        m_tags->setObjectName(BUTTON_TAG);
        m_layout->addWidget(m_tags);
        return;
    }
    case Type::Spacer:
        // Has no minimum size and expands, so it takes up the free width and pushes the controls
        // after it to the far end.
        m_layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        return;
    }
    // Reached when a type has no case, such as a newly added enumerator. The bar is still built,
    // just without that button.
    LOG(WARNING) << "No button for single-photo action " << static_cast<int>(type);
}

// Takes the signal as a member pointer, so the delete, permanent delete, restore and favorite
// buttons share one path. They all send a list holding just the current photo.
void SingleManipulationWidget::SendWithModels(void (SingleManipulationWidget::*signal)(LaunchMode, const DataModels&,
                                                                                       bool),
                                              bool flag)
{
    DataModel const current = m_provider->GetCurrentData();
    // An empty id means there is no current photo, and the click then does nothing.
    if (current.id.isEmpty())
        return;
    emit(this->*signal)(LaunchMode::SinglePanelButton, DataModels{current}, flag);
}

// The counterpart of SendWithModels for the album and export requests, whose signals carry ids
// instead of whole records.
void SingleManipulationWidget::SendWithIds(void (SingleManipulationWidget::*signal)(LaunchMode,
                                                                                    const std::vector<QString>&))
{
    DataModel const current = m_provider->GetCurrentData();
    if (current.id.isEmpty())
        return;
    emit(this->*signal)(LaunchMode::SinglePanelButton, std::vector<QString>{current.id});
}

// Refreshes the buttons that depend on the photo and creates nothing, unlike the overload that
// takes types.
void SingleManipulationWidget::Setup()
{
    SetupFavoriteBtn();
    SetupTagBtn();
}

void SingleManipulationWidget::SetupFavoriteBtn()
{
    if (!m_favorite)
        return;
    QString const id = m_provider->GetCurrentData().id;
    // The receiver writes its answer into this variable during the emit. With no photo or no
    // receiver it stays false, and the button shows unchecked.
    bool favorite = false;
    if (!id.isEmpty())
        emit isFavorite(id, favorite);
    // setChecked does not emit clicked, so refreshing the button never sends an invertFavorite
    // request.
    m_favorite->setChecked(favorite);
}

void SingleManipulationWidget::SetupTagBtn()
{
    if (m_tags)
        m_tags->SetCurrentData(m_provider->GetCurrentData().id);
}

void SingleManipulationWidget::OnDataChanged()
{
    Setup();
}

void SingleManipulationWidget::OnCompareIsActivated(bool active, Sorvent::CompareType)
{
    setDisabled(active);
}

// The save is the edge of the hotkey and of the hand-over: nothing may escape it.
bool SingleManipulationWidget::Save()
{
    // Errors that SaveUnguarded throws again after its own rollback also end here, so a failed
    // commit is logged and shown once.
    try {
        return SaveUnguarded();
    } catch (...) {
        LOG(WARNING) << "Saving the shown photo failed: " << boost::current_exception_diagnostic_information();
        ViewerSave::ShowSaveFailure(m_provider->GetCurrentData());
    }
    return false;
}

// Returns true when nothing is left to save, and false when a check or the write stops it; a
// failed commit throws. The order matters: the checks come before the first announcement, and the
// file is written before the undo step is built.
bool SingleManipulationWidget::SaveUnguarded()
{
    auto controller = GetWorkspaceController(true);
    auto document = controller->GetDocument();
    // Having nothing to save counts as success, so a caller waiting to hand the photo over can go
    // on.
    if (!document || document->IsUnmodified())
        return true;
    DataModel data = m_provider->GetCurrentData();
    if (!Util::CheckSaveAvailableDialog({data}, Util::DiskSpace | Util::FolderWritable | Util::FileWritable))
        return false;
    if (!Util::CheckFormatsWritableDialog({data}))
        return false;
    bool const lost = data.IsLost();
    // Kept apart because data may get a new path below, while the rollback and the cache reset
    // need the record as it was.
    DataModel const original = data;
    emit beforeDataUpdated({data});
    bool const asNew = document->IsSaveAsNew();
    auto const result = ViewerSave::WriteResult(*document);
    if (!result) {
        // Listeners have already heard beforeDataUpdated, so the unchanged record is sent to close
        // that announcement.
        emit dataUpdated({data});
        ViewerSave::ShowSaveFailure(data);
        return false;
    }
    // Filled in by the receiver through the reference; if nobody answers, the holder is given a
    // null pointer.
    SP<IUndo> undo;
    emit getUndo(undo);
    // Built before data.path changes, so the holder gets the old record together with the path of
    // the written result.
    UndoFileHolder holder(undo.get(), ViewerSave::FileLocker(GetUIController()), data, *result, asNew);
    // The photo now lives at the result path. If the original is a.cr2 and the result a.jpg, the
    // provider's record moves to a.jpg while original still says a.cr2.
    if (asNew || lost) {
        data.path = *result;
        m_provider->SetData(data);
    }
    // For a lost photo the holder is cleared and nothing is committed; data keeps the result path
    // set above.
    if (lost) {
        holder.Clear();
    } else {
        // A failed commit leaves the original in place and the edits open; the catalogue hears it.
        try {
            ViewerSave::Commit(undo.get(), holder);
        } catch (...) {
            // In this branch the photo is not lost, so the provider's record was changed only if
            // asNew is set, and only then is it put back.
            if (asNew)
                m_provider->SetData(original);
            emit dataUpdated({original});
            throw;
        }
        data = holder.GetData();
    }
    emit dataUpdated({data});
    // Uses the old path and comes before openFile. When a photo is saved in place both paths can
    // be the same, and reopening must not meet the state cached before the save.
    emit resetWorkspaceControllerCache(original.path.utf8string());
    emit openFile(data.path.toQString());
    return true;
}

// With flag true, an unmodified photo is handed over at once and the question has a Cancel button.
// With false, an unmodified photo ends the call. Exceptions are logged here and go no further.
void SingleManipulationWidget::CheckOpenedFileSaved(bool flag)
{
    try {
        auto controller = GetWorkspaceController(true);
        auto document = controller->GetDocument();
        if (!document || document->IsUnmodified()) {
            if (flag)
                HandOver();
            return;
        }
        auto buttons =
            flag ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
        Util::AlertBox box(Util::AlertBox::Information, tr("Attention"),
                           tr("Would you like save changes before process this image with Kelvor Marbleo?"), buttons,
                           parentWidget(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
        auto const answer = box.Exec();
        if (answer == QMessageBox::Yes) {
            // A save that fails or is refused stops the hand-over, so the editor does not get a
            // photo whose edits were meant to be saved first.
            if (Save())
                HandOver();
            return;
        }
        // The answer No sends the photo on without saving, so the editor gets the paths of files
        // that lack the open edits.
        if (answer != QMessageBox::Cancel && flag)
            HandOver();
    } catch (...) {
        LOG(WARNING) << "Handing the photo over failed: " << boost::current_exception_diagnostic_information();
    }
}

// Sends the paths of the whole list plus the current one, which lets the receiver tell which of
// them is on show.
void SingleManipulationWidget::HandOver()
{
    QStringList paths;
    for (auto const& item : m_provider->GetAllData())
        paths << item.path.toQString();
    emit openWithEditor(LaunchMode::SinglePanelButton, paths, m_provider->GetCurrentData().path.toQString());
}

} // namespace Kelvor::Brisken
