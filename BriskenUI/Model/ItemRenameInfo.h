#pragma once

#include "BriskenInt/LaunchMode.h"

#include <QMetaType>
#include <QString>

namespace Kelvor::Brisken {

// A tile's rename request: where it was started, the tile's index in its row and the new name.
struct ItemRenameInfo {
    ItemRenameInfo() = default;
    ItemRenameInfo(LaunchMode launchMode, int index, QString const& name)
        : launchMode(launchMode), index(index), name(name)
    {}

    LaunchMode launchMode = LaunchMode::Undefined;
    int index = -1;
    QString name;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::ItemRenameInfo)
