#include "SorventUtil/Uuid.h"

#include <QUuid>

namespace Kelvor::Sorvent {

QString GenerateUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace Kelvor::Sorvent
