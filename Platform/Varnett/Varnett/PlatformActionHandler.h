#pragma once

#include "Varnett/AbstractHandler.h"

#include <QString>

namespace Kelvor::App {

// Shows a menu or action only on the platform named by its "platformTag" ("mac" or "win"; empty
// for every platform) and hides the macOS application commands ("macSpecificTag") elsewhere. This
// build counts as the "win" family: its menus are the ones of a desktop without a global menu bar.
class PlatformActionHandler : public AbstractHandler {
public:
    PlatformActionHandler();
    void apply(QObject& object) override;

    static QString CurrentPlatform();
};

} // namespace Kelvor::App
