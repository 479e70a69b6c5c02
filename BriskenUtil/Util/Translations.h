#pragma once

#include <QString>

namespace Kelvor::Util {

// Installs the utilities' translation catalogue for `locale` ("ru_RU") in place of the one installed
// before. A locale without a catalogue (such as "en_US") leaves the English texts; returns whether a
// catalogue was installed.
bool InstallTranslations(QString const& locale);

} // namespace Kelvor::Util
