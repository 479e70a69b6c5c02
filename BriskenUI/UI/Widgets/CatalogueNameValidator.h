#pragma once

#include <QString>

class QObject;
class QValidator;

namespace Kelvor::Brisken {

// The validator of album and tag names: no leading blank, none of \ / | : < " > * ? and no control
// character (NUL, tab, carriage return, line feed among them) anywhere.
QValidator* CreateCatalogueNameValidator(QObject* parent);

// The hint a name field shows when the validator refuses what was typed or pasted.
QString CatalogueNameRefusalText();

} // namespace Kelvor::Brisken
