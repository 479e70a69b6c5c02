#pragma once

#include "Quolm/ConfigurableApplication.h"

namespace Kelvor::App {

// A configurable application that also owns the processing core (effects, codecs, frames).
class ConfigurableApplicationMedia : public ConfigurableApplication {
    Q_OBJECT
public:
    enum CoreInit { Immediate = 0, Deferred = 1 };

    ConfigurableApplicationMedia(int& argc, char** argv, CoreInit init);
    ~ConfigurableApplicationMedia() override;

    // Brings the processing core up and loads the effect plug-ins found in the "plugins" folder
    // beside the program (BRISKEN_PLUGINS_DIR overrides it); returns when the core is ready.
    void InitializeCore();
};

} // namespace Kelvor::App
