#pragma once

#include <QString>

// Names of the JSON vocabularies compiled into the utilities library.
namespace Kelvor::Util::Resource {

extern QString const AutoTag;
extern QString const SysTagTr;

// ":/BriskenUtil/configs/<name>.json"; whether the resource exists is not checked.
QString GetName(QString const& name);

} // namespace Kelvor::Util::Resource
