/*
 * Holds one toast's text and icon path, both made in the constructor, and carries out its click.
 * The click handler leads to OpenTarget, which sends a BriskenEvent to open the tree item, then
 * selects the ids, raises the main window and last runs the callback. Without a target the click
 * sends no event but still raises the window.
 */
#include "BriskenUI/Engine/Application/NotificationProvider.h"

#include "BriskenUI/Engine/Application/NotificationGenerator.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QPointer>
#include <QWidget>

#include <glog/logging.h>

namespace Kelvor::Brisken {

// The generator takes an rvalue, so it is given a temporary copy and m_initializer stays intact.
// The text is fixed here, in the language then in use.
NotificationProvider::NotificationProvider(NotificationInitializer const& initializer, QObject* parent)
    : QObject(parent), m_initializer(initializer),
      m_description(GenerateNotification(NotificationInitializer(initializer))),
      m_iconPath(GetIconByItemType(initializer.itemType))
{
    if (!Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SIGNAL(notify(BriskenEvent&)), false))
        LOG(ERROR) << "A toast cannot open its items";
}

NotificationProvider::~NotificationProvider()
{
    Util::ObjectsConnector::unregisterEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)));
}

void NotificationProvider::SetEnableClick(NotificationTarget const& target)
{
    m_target = target;
}

QString NotificationProvider::GetDescription() const
{
    return m_description;
}

QString NotificationProvider::GetSettingsName() const
{
    return metaObject()->className();
}

QString NotificationProvider::GetIconPath()
{
    return m_iconPath;
}

std::function<void()> NotificationProvider::GetOnClickHandler()
{
    // The handler may be kept by a balloon that outlives the toast.
    QPointer<NotificationProvider> guarded(this);
    return [guarded] {
        if (guarded)
            guarded->OpenTarget();
    };
}

void NotificationProvider::OpenTarget() const
{
    // A local copy, so the steps below keep the same target even if one of them leads to
    // SetEnableClick.
    NotificationTarget const target = m_target ? *m_target : NotificationTarget();
    if (!target.id.isEmpty()) {
        BriskenEvent event(BriskenEvent::TreeItemClicked,
                           {{BriskenEvent::KEY_ID, target.id}, {BriskenEvent::KEY_SECOND_ID, target.secondId}});
        emit notify(event);
    }
    // Asked for only after the event was sent, so the ids go to the selecter that is current by
    // then.
    auto* controller = GetUIController();
    if (auto* selecter = controller ? controller->GetSelecter() : nullptr)
        selecter->SelectItems(target.ids, false);
    if (auto* window = App::Application::GetMainWindow()) {
        window->raise();
        window->activateWindow();
    }
    // A target can be built with an empty function, and calling that would throw.
    if (target.callback)
        target.callback();
}

} // namespace Kelvor::Brisken
