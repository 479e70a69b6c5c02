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
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 photos added.");
    case NotificationType::Created:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 albums created.");
    case NotificationType::MovedToArchive:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 items moved to the archive.");
    case NotificationType::AddedToAlbum:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 photos added to album \"%2\".");
    case NotificationType::AddedToTags:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 tags added to \"%2\".");
    case NotificationType::RemovedFromTags:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 tags removed from \"%2\".");
    case NotificationType::AddedToFavorites:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 items added to favourites.");
    case NotificationType::RemovedFromFavorites:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 items removed from favourites.");
    case NotificationType::Renamed:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 photos renamed.");
    case NotificationType::RestoredFromArchive:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 items restored from the archive.");
    case NotificationType::Exported: // worded by ExportedText, which names the albums or places
        return "";
    case NotificationType::Deleted:
        return QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationProvider", "%1 items deleted.");
    }
    return "";
}

// An export names what left: one album or place by its name, else how many of them or of the photos.
QString ExportedText(NotificationInitializer const& what)
{
    bool const one = what.count == 1;
    if (what.itemType == ItemType::Album)
        return one ? NotificationProvider::tr("Album \"%1\" exported on PC.").arg(what.name)
                   : NotificationProvider::tr("%1 albums exported on PC.").arg(what.count);
    if (what.itemType == ItemType::Place)
        return one ? NotificationProvider::tr("Place \"%1\" exported on PC.").arg(what.name)
                   : NotificationProvider::tr("%1 places exported on PC.").arg(what.count);
    return NotificationProvider::tr("%1 photos exported on PC.").arg(what.count);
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
    Util::ObjectsConnector::unregisterEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)));
}

void NotificationProvider::SetEnableClick(NotificationTarget const& target)
{
    m_target = target;
}

QString NotificationProvider::GetDescription() const
{
    if (m_initializer.type == NotificationType::Exported)
        return ExportedText(m_initializer);
    QString const text = tr(TextFor(m_initializer.type)).arg(m_initializer.count);
    return text.contains("%2") ? text.arg(m_initializer.name) : text;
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
    NotificationTarget const target = *m_target;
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
