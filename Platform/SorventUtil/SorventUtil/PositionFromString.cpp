/*
 * Looks a normalised name up in a fixed table; it takes one flag at a time, so combined names give
 * POSITION_NONE.
 */
#include "SorventUtil/PositionFromString.h"

#include <QHash>

namespace Kelvor::Sorvent {

int PositionFromString(QString const& name)
{
    static QHash<QString, int> const flags{
        {"left", POSITION_LEFT},     {"right", POSITION_RIGHT},     {"top", POSITION_TOP},
        {"bottom", POSITION_BOTTOM}, {"hcenter", POSITION_HCENTER}, {"vcenter", POSITION_VCENTER},
    };
    QString key = name.trimmed().toLower();
    // sizeof counts the terminating zero, so 9 characters are cut: "position_left" leaves "left".
    if (key.startsWith("position_"))
        key = key.mid(int(sizeof("position_")) - 1);
    return flags.value(key, POSITION_NONE);
}

} // namespace Kelvor::Sorvent
