/*
 * Builds a row of action buttons from a list of types, in the order of that list. Each plain
 * action is described by an object name, a connector channel and one of this widget's signals, and
 * AddButton ties the three together. A click therefore only emits the signal; the work is done by
 * whatever the connector has joined to that channel. The tags button and the spacer are built by
 * hand, because neither fits this pattern.
 */
#include "BriskenUI/UI/Batch/BatchManipulationWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/EditTagsButton.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/HotkeyableImpl.h"
#include "SorventUtil/StyleFix.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <glog/logging.h>

namespace Kelvor::Brisken {

BatchManipulationWidget::BatchManipulationWidget(std::vector<BatchManipulationType> const& types, BriskenState state,
                                                 QWidget* parent, Qt::WindowFlags flags)
    : Retranslatable(state, parent, flags), Hotkeyable(parent)
{
    // The entries must exist before Retranslate, since they are created here without any text.
    Setup(types);
    Retranslate();
}

BatchManipulationWidget::~BatchManipulationWidget() = default;

void BatchManipulationWidget::Setup(std::vector<BatchManipulationType> const& types)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (auto type : types)
        CreateEntry(*layout, type);
    // Comes after the loop, when the buttons exist and the hotkey property of the delete button is
    // set.
    Sorvent::HotkeyableImpl::parse(this);
}

// The signal is given twice, as text for the connector and as a member pointer for the click. Both
// must name the same signal, or a click would emit one that is not registered under this channel.
// With Qt::ClickFocus a button stays out of the Tab chain; with Qt::TabFocus only the keyboard
// gives it focus.
void BatchManipulationWidget::AddButton(QHBoxLayout& layout, QString const& name, QString const& channel,
                                        char const* signal, void (BatchManipulationWidget::*emitter)(LaunchMode),
                                        Qt::FocusPolicy focus)
{
    Util::ObjectsConnector::registerEmitter(channel, this, signal, false);
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setFocusPolicy(focus);
    // The launch mode tells receivers that the action came from the multi-selection panel.
    connect(button, &QToolButton::clicked, this,
            [this, emitter] { emit(this->*emitter)(LaunchMode::MultiplePanelButton); });
    layout.addWidget(button);
}

void BatchManipulationWidget::CreateEntry(QHBoxLayout& layout, BatchManipulationType type)
{
    using Type = BatchManipulationType;
    using Self = BatchManipulationWidget;
    namespace Id = IObjectsConnectorID;
    switch (type) {
    case Type::Delete:
        AddButton(layout, BUTTON_DELETE, Id::DELETE_SELECTED_DATA, SIGNAL(deleteSelectedData(LaunchMode)),
                  &Self::deleteSelectedData, Qt::ClickFocus);
        // The lookup finds the button because AddButton has just given it this object name and
        // made it a child of this widget.
        findChild<QToolButton*>(BUTTON_DELETE)->setProperty(HOTKEY_TAG_STR, QStringLiteral("delete"));
        return;
    case Type::DeletePermanently:
        AddButton(layout, BUTTON_DELETE_PERMANENTLY, Id::DELETE_SELECTED_DATA_PERMANENTLY,
                  SIGNAL(deleteSelectedDataPermanently(LaunchMode)), &Self::deleteSelectedDataPermanently,
                  Qt::ClickFocus);
        return;
    case Type::Restore:
        AddButton(layout, BUTTON_RESTORE, Id::RESTORE_SELECTED_DATA, SIGNAL(restoreSelectedData(LaunchMode)),
                  &Self::restoreSelectedData, Qt::TabFocus);
        return;
    case Type::Favorite:
        AddButton(layout, BUTTON_FAVOURITE, Id::INVERT_FAVORITE_FOR_SELECTED,
                  SIGNAL(invertFavoriteForSelectedData(LaunchMode)), &Self::invertFavoriteForSelectedData,
                  Qt::ClickFocus);
        return;
    case Type::AddToAlbum:
        AddButton(layout, BUTTON_ADD_TO_ALBUM, Id::ADD_SELECTED_PHOTO_TO_ALBUM,
                  SIGNAL(addSelectedPhotoToAlbum(LaunchMode)), &Self::addSelectedPhotoToAlbum, Qt::ClickFocus);
        return;
    case Type::Export:
        AddButton(layout, BUTTON_EXPORT, Id::EXPORT_SELECTED_DATA, SIGNAL(exportSelectedData(LaunchMode)),
                  &Self::exportSelectedData, Qt::ClickFocus);
        return;
    case Type::Rename:
        AddButton(layout, BUTTON_RENAME, Id::RENAME_SELECTED_DATA, SIGNAL(renameSelectedData(LaunchMode)),
                  &Self::renameSelectedData, Qt::ClickFocus);
        return;
    case Type::Duplicates:
        AddButton(layout, BUTTON_DELETE_DUPLICATE, Id::SHOW_DUPLICATE_DIALOG_SELECTED,
                  SIGNAL(duplicatedData(LaunchMode)), &Self::duplicatedData, Qt::ClickFocus);
        return;
    case Type::Tags: {
        auto* button =
            new EditTagsButton(LaunchMode::MultiplePanelButton, this, EditTagsButton::Mode::SelectedData, QString());
        button->setParent(this);
        Sorvent::StyleFix::Instance().TrackHover(button, QString());
        button->setObjectName(BUTTON_TAG);
        button->setFocusPolicy(Qt::ClickFocus);
        layout.addWidget(button);
        return;
    }
    case Type::Spacer:
        // Takes all the spare width, so {Delete, Spacer, Export} puts Delete and Export at
        // opposite ends of the row.
        layout.addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        return;
    }
    // Reached only by a value with no case above, as each case returns. Leaving out a default
    // label lets compilers warn when a new type is not handled.
    LOG(WARNING) << "No entry for multi-selection action " << static_cast<int>(type);
}

} // namespace Kelvor::Brisken
