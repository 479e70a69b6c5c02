#pragma once

#include "BriskenInt/LaunchMode.h"

#include <QString>

#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// The argument of a screen change: what the new screen shows and selects, and what runs after it is built.
struct Initializer {
    Initializer();
    Initializer(
        QString const& id, QString const& secondId, std::function<void()> callback = [] {});
    Initializer(
        QString const& id, QString const& secondId, std::vector<QString> const& selected,
        std::function<void()> callback = [] {});
    Initializer(Initializer&& other) noexcept;
    Initializer& operator=(Initializer&& other) noexcept;
    Initializer(Initializer const&) = delete;
    Initializer& operator=(Initializer const&) = delete;

    QString id;
    QString secondId;
    std::vector<QString> selected;
    std::function<void()> callback;
    LaunchMode launchMode = LaunchMode::Undefined;
    bool forcePreviewModel = true;
};

} // namespace Kelvor::Brisken
