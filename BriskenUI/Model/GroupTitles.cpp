/*
 * Looks a title up among the installed translations; one without a translation comes back
 * unchanged.
 */
#include "BriskenUI/Model/GroupTitles.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {

QString GroupTitles::Translate(char const* text)
{
    return QCoreApplication::translate("Kelvor::Brisken::Retranslatable", text, nullptr, -1);
}

} // namespace Kelvor::Brisken
