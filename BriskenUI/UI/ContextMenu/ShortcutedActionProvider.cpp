/*
 * Turns key presses on a host widget into commands for the selected items. The provider registers
 * its signals with the objects connector, then creates one action each for delete and explore; an
 * action catches its shortcut event and calls back into the provider, which emits the matching
 * signal with the Shortcut launch mode. For delete, the controller's current state decides which
 * signal goes out, if any.
 */
#include "BriskenUI/UI/ContextMenu/ShortcutedActionProvider.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/IUIController.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/HotkeyableImpl.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <functional>

namespace Kelvor::Brisken {
namespace {

// Runs its handler on the shortcut alone; it is never connected to triggered.
class ShortcutAction : public QAction {
public:
    ShortcutAction(QWidget* host, char const* hotkeyName, std::function<void()> handler)
        : QAction(host), m_handler(std::move(handler))
    {
        // A widget's action shortcuts work only once the action is added to it; being its child is
        // not enough.
        host->addAction(this);
        // The tag has to be set before parse, which is handed nothing but the action itself.
        setProperty(Sorvent::Hotkeyable::HOTKEY_TAG_STR, QString::fromLatin1(hotkeyName));
        Sorvent::HotkeyableImpl::parse(this);
    }

protected:
    bool event(QEvent* event) override
    {
        // Handling the shortcut here without the base class means triggered is not emitted for a
        // key press; all other events keep their normal treatment.
        if (event->type() != QEvent::Shortcut)
            return QAction::event(event);
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

std::unique_ptr<ShortcutedActionProvider> ShortcutedActionProvider::Create(QWidget* hostWidget,
                                                                           IUIController const& uiController)
{
    return std::make_unique<ShortcutedActionProvider>(hostWidget, uiController);
}

ShortcutedActionProvider::ShortcutedActionProvider(QWidget* hostWidget, IUIController const& uiController)
    : QObject(hostWidget), Sorvent::Hotkeyable(this), m_uiController(uiController)
{
    namespace Id = IObjectsConnectorID;
    using Util::ObjectsConnector;
    // SIGNAL turns the signature into a string that is looked up at run time, so a changed
    // parameter list must be changed here too; the compiler will not notice.
    ObjectsConnector::registerEmitter(Id::DELETE_SELECTED_DATA, this, SIGNAL(deleteSelectedData(LaunchMode)), false);
    ObjectsConnector::registerEmitter(Id::DELETE_SELECTED_DATA_PERMANENTLY, this,
                                      SIGNAL(deleteSelectedDataPermanently(LaunchMode)), false);
    ObjectsConnector::registerEmitter(Id::EXPLORE_SELECTED_DATA, this, SIGNAL(exploreSelected(LaunchMode)), false);
    // The handlers capture this, which holds because the provider owns the actions and destroys
    // them with itself. Deleting an action also removes it from the host's children, so the host
    // does not delete it again.
    m_actions.emplace_back(ContextMenu::Delete,
                           std::make_unique<ShortcutAction>(hostWidget, "delete", [this] { OnDelete(); }));
    m_actions.emplace_back(ContextMenu::Explore, std::make_unique<ShortcutAction>(hostWidget, "explore", [this] {
                               emit exploreSelected(LaunchMode::Shortcut);
                           }));
}

ShortcutedActionProvider::~ShortcutedActionProvider() = default;

QAction* ShortcutedActionProvider::GetAction(ContextMenu::ContextAction action) const
{
    // The returned action stays owned by the provider.
    for (auto const& [key, made] : m_actions) {
        if (key == action)
            return made.get();
    }
    return nullptr;
}

void ShortcutedActionProvider::OnDelete()
{
    // The state is read at each key press, so one shortcut follows the screen: nothing happens in
    // a place state, an archive state deletes permanently, and the rest use the ordinary delete.
    BriskenState const state = m_uiController.GetCurrentState();
    if (IsPlaceState(state))
        return;
    if (IsArchiveState(state)) {
        emit deleteSelectedDataPermanently(LaunchMode::Shortcut);
        return;
    }
    emit deleteSelectedData(LaunchMode::Shortcut);
}

} // namespace Kelvor::Brisken
