/*
 * Builds Qt resource paths from vocabulary names: AutoTag gives
 * ":/BriskenUtil/configs/AutoTag.json".
 */
#include "BriskenUtil/Util/Resource.h"

namespace Kelvor::Util::Resource {

QString const AutoTag = QStringLiteral("AutoTag");
QString const SysTagTr = QStringLiteral("SysTagTr");

QString GetName(QString const& name)
{
    return QStringLiteral(":/BriskenUtil/configs/%1.json").arg(name);
}

} // namespace Kelvor::Util::Resource
