/*
 * Connects an action's triggered signal once and leaves the rest to the moment of the click. The
 * link name is then read and resolved, the address checked and handed to the opener, and a failure
 * reported to one of two callbacks.
 */
#include "Varnett/LinksActionHandler.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>

#include <glog/logging.h>

namespace Kelvor::App {
namespace {

char const* const CONNECTED = "linkTagConnected";

bool OpenInBrowser(QString const& address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

} // namespace

// The opener is replaced when empty and can be called without a test; the other functions may stay
// empty and are tested before use.
LinksActionHandler::LinksActionHandler(Resolver resolver, Opener opener, Unavailable unavailable, NotOpened notOpened)
    : m_resolver(std::move(resolver)), m_opener(opener ? std::move(opener) : Opener(OpenInBrowser)),
      m_unavailable(std::move(unavailable)), m_notOpened(std::move(notOpened))
{
    addTag(QStringLiteral("linkTag"));
}

void LinksActionHandler::apply(QObject& object)
{
    auto* action = qobject_cast<QAction*>(&object);
    // The mark lets an action be parsed repeatedly; a second connection would open the address
    // twice for one click.
    if (!action || action->property(CONNECTED).toBool())
        return;
    action->setProperty(CONNECTED, true);
    // The connection ends with the action, not with this handler, so the handler must live as long
    // as the action can be triggered.
    QObject::connect(action, &QAction::triggered, action, [this, action] {
        QString const name = action->property("linkTag").toString();
        QUrl const url(m_resolver ? m_resolver(name) : QString());
        if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
            LOG(WARNING) << "No web address for the link " << name.toStdString();
            if (m_unavailable)
                m_unavailable(*action);
            return;
        }
        if (m_opener(url.toString()))
            return;
        LOG(WARNING) << "No web browser opened " << url.toString().toStdString();
        if (m_notOpened)
            m_notOpened(*action, url.toString());
    });
}

} // namespace Kelvor::App
