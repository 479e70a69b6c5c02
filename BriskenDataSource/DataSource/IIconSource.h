#pragma once

#include "BriskenInt/SystemID.h"

#include <QPixmap>
#include <QString>

namespace Kelvor::Brisken {

// Icons of catalogue items from their icon path templates ("%1" stands for the state word).
class IIconSource {
public:
    virtual QPixmap GetIcon(QString const& id, StyleType style) const = 0;
    virtual QString GetIconPath(QString const& id) const = 0;
    virtual ~IIconSource() = default;
};

} // namespace Kelvor::Brisken
