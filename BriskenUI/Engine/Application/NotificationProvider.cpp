#include "BriskenUI/Engine/Application/NotificationProvider.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QPointer>
#include <QWidget>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

char const* TextFor(NotificationType type)
{
    switch (type) {
    case NotificationType::Loaded:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n photo(s) added");
    case NotificationType::Created:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n album(s) created");
    case NotificationType::MovedToArchive:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) moved to the archive");
    case NotificationType::AddedToAlbum:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n photo(s) added to \"%1\"");
    case NotificationType::AddedToTags:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) tagged");
    case NotificationType::RemovedFromTags:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "Tags removed from %n item(s)");
    case NotificationType::AddedToFavorites:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) added to favourites");
    case NotificationType::RemovedFromFavorites:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) removed from favourites");
    case NotificationType::Renamed:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) renamed");
    case NotificationType::Exported:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n photo(s) exported");
    case NotificationType::RestoredFromArchive:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) restored from the archive");
    case NotificationType::Deleted:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%n item(s) deleted");
    }
    return "";
}

} // namespace

NotificationProvider::NotificationProvider(NotificationInitializer const& initializer, QObject* parent)
    : QObject(parent), m_initializer(initializer)
{
    if (!Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SIGNAL(notify(BriskenEvent&)), false))
        LOG(ERROR) << "A toast cannot open its items";
}

NotificationProvider::~NotificationProvider()
{
    Util::ObjectsConnector::unregisterEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                              SIGNAL(notify(BriskenEvent&)));
}

void NotificationProvider::SetEnableClick(Initializer const& target)
{
    m_target = target;
}

QString NotificationProvider::GetDescription() const
{
    QString text = tr(TextFor(m_initializer.type), nullptr, static_cast<int>(m_initializer.count));
    if (text.contains("%1"))
        text = text.arg(m_initializer.name);
    return text;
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
    if (!m_target)
        return;
    Initializer const target = *m_target;
    if (!target.id.isEmpty()) {
        BriskenEvent event(BriskenEvent::TreeItemClicked,
                           {{BriskenEvent::KEY_ID, target.id}, {BriskenEvent::KEY_SECOND_ID, target.secondId}});
        emit notify(event);
        auto* controller = GetUIController();
        auto* selecter = controller ? controller->GetSelecter() : nullptr;
        if (selecter && !target.ids.empty())
            selecter->SelectItems(target.ids, true);
        if (auto* window = App::Application::GetMainWindow()) {
            window->raise();
            window->activateWindow();
        }
    }
    if (target.callback)
        target.callback();
}

} // namespace Kelvor::Brisken
