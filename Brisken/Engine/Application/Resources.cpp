#include "Brisken/Engine/Application/Resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitBriskenTranslations()
{
    Q_INIT_RESOURCE(BriskenTranslations);
}

namespace Kelvor::Brisken {

void InitResources()
{
    InitBriskenTranslations();
}

} // namespace Kelvor::Brisken
