#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QRegExpValidator>

namespace Kelvor::Brisken {

QValidator* CreateCatalogueNameValidator(QObject* parent)
{
    // A NUL would cut the name where the catalogue stores it; no control character belongs in a name.
    static QString const pattern =
        QStringLiteral("[^\\s\\\\/|:<\">\\*?\\x0000-\\x001f\\x007f][^\\\\/|:<\">\\*?\\x0000-\\x001f\\x007f]*");
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), parent);
}

QString CatalogueNameRefusalText()
{
    return QCoreApplication::translate("Kelvor::Brisken::CatalogueNameValidator",
                                       "A name can not start with a space, nor hold \\ / | : < \" > * ? or control "
                                       "characters");
}

} // namespace Kelvor::Brisken
