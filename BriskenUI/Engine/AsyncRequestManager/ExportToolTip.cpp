/*
 * Builds the sentence of the export toast once, at construction, and hands it out unchanged
 * afterwards. The name appears only for a single album or place; several are reported by number,
 * and every other type is worded as photos.
 */
#include "BriskenUI/Engine/AsyncRequestManager/ExportToolTip.h"

#include <QObject>

namespace Kelvor::Brisken {

ExportToolTip::ExportToolTip(ItemType type, QString const& name, int count) : m_text(Text(type, name, count))
{}

QString ExportToolTip::Text(ItemType type, QString const& name, int count)
{
    if (type == ItemType::Album)
        return count == 1 ? QObject::tr("Album \"%1\" exported on PC.").arg(name)
                          : QObject::tr("%1 albums exported on PC.").arg(count);
    if (type == ItemType::Place)
        return count == 1 ? QObject::tr("Place \"%1\" exported on PC.").arg(name)
                          : QObject::tr("%1 places exported on PC.").arg(count);
    return QObject::tr("%1 photos exported on PC.").arg(count);
}

} // namespace Kelvor::Brisken
