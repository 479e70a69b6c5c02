#pragma once

#include "Crestal/ResizeSettings.h"

#include <QString>

#include <map>

namespace Kelvor::Brisken::BriskenResize {

// What the dialog shows of a unit: its name (also the folder of its preset images) and its title.
struct UnitInfo {
    QString name;
    QString title;

    // The four units, in unit order.
    static std::map<Crestal::ResizeSettings::SizeUOM, UnitInfo> const& Items();
    static UnitInfo const& Get(Crestal::ResizeSettings::SizeUOM unit);
};

} // namespace Kelvor::Brisken::BriskenResize
