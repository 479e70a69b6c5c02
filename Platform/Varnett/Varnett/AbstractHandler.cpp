/*
 * Matches objects to a handler by property: one valid value among the tags is enough, and without
 * tags nothing matches.
 */
#include "Varnett/AbstractHandler.h"

#include <QObject>
#include <QVariant>

namespace Kelvor::App {

bool AbstractHandler::appliesTo(QObject const& object) const
{
    for (QString const& tag : m_tags)
        if (object.property(tag.toUtf8().constData()).isValid())
            return true;
    return false;
}

} // namespace Kelvor::App
