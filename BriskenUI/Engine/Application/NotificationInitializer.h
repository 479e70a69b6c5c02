#pragma once

#include "BriskenUI/Engine/Application/NotificationType.h"

#include "BriskenInt/ItemType.h"

#include <QString>

namespace Kelvor::Brisken {

// What a completion toast reports.
struct NotificationInitializer {
    NotificationType type = NotificationType::Loaded;
    ItemType itemType = ItemType::Photo;
    // The album's or the first item's name, or empty.
    QString name;
    unsigned long count = 0;
};

} // namespace Kelvor::Brisken
