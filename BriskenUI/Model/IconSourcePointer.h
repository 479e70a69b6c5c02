#pragma once

#include "BriskenDataSource/DataSource/IIconSource.h"

#include <QMetaType>

// Models hand their rows' icon source to delegates in a QVariant.
Q_DECLARE_METATYPE(Kelvor::Brisken::IIconSource*)
