#pragma once

#include "Hastrel/ICodecFactory.h"
#include "Trivane/IEffectRegistrar.h"

#include <QString>

#include <memory>

namespace Kelvor::Core {

// The process-wide core: effect factory and registrar, codec factory, frame factory, plug-ins.
class CoreManager {
public:
    static CoreManager& Instance();

    SP<Proc::IEffectFactory const> GetEffectFactory() const;
    Proc::IEffectRegistrar& GetEffectRegistrar();
    SP<Media::ICodecFactory const> GetCodecFactory() const;
    SP<Proc::IFactoryDataVideo const> GetFrameFactory() const;

    // Loads an effect plug-in and calls its exported "Registrator" with the registrar. The library
    // stays loaded for the life of the process. Throws Core::CoreException when it cannot be loaded
    // or exports no "Registrator".
    void LoadPlugin(QString const& path);
    // Loads every plug-in file of a folder; returns how many registered. Failures are logged.
    int LoadPlugins(QString const& folder);

    CoreManager(CoreManager const&) = delete;
    CoreManager& operator=(CoreManager const&) = delete;

private:
    CoreManager();
    ~CoreManager();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Core
