#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// Where a toast's click leads: the navigation-tree item to open, the section inside it, the ids to
// select there and what to run afterwards. Copyable, unlike a screen change's move-only Initializer,
// because a toast keeps it for as long as it is shown.
struct NotificationTarget {
    NotificationTarget() = default;
    NotificationTarget(QString id, QString secondId, std::vector<QString> ids, std::function<void()> callback)
        : id(std::move(id)), secondId(std::move(secondId)), ids(std::move(ids)), callback(std::move(callback))
    {}

    QString id;
    QString secondId;
    std::vector<QString> ids;
    std::function<void()> callback = [] {};
};

} // namespace Kelvor::Brisken
