/*
 * Builds a validator that must match the whole name: "My album" passes, " x" is refused, and an
 * empty name counts as unfinished, not as acceptable.
 */
#include "BriskenUI/UI/CatalogueNameValidator.h"

#include <QRegExp>
#include <QRegExpValidator>

namespace Kelvor::Brisken {

QValidator* CreateCatalogueNameValidator(QObject* parent)
{
    static QString const pattern = QStringLiteral("[^\\s\\\\/|:<\">\\*?][^\\\\/|:<\">\\*?\\t\\r\\n\\v\\f]*");
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), parent);
}

} // namespace Kelvor::Brisken
