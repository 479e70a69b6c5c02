#pragma once

class QObject;
class QValidator;

namespace Kelvor::Brisken {

// The validator of album and tag names: no leading blank, none of \ / | : < " > * ? anywhere, and no
// tab, carriage return, line feed, vertical tab or form feed after the first character.
QValidator* CreateCatalogueNameValidator(QObject* parent);

} // namespace Kelvor::Brisken
