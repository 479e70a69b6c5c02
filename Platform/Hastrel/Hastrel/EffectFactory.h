/*
 * Joins the lookup side and the registration side of effects in one reference-counted object, so
 * both work on the same table, held behind a private Impl.
 */
#pragma once

#include "Trivane/IEffectRegistrar.h"

#include <memory>

namespace Kelvor::Proc {

// The effect factory and registrar: creation functions by class identifier and implementation name.
// Registration and creation may happen on any thread.
class EffectFactory : public RefCounted<IEffectFactory>, public IEffectRegistrar {
public:
    // The only way to make one, as the constructor is private: creation functions are given an SP
    // to the factory, so an SP must own it from the start.
    static SP<EffectFactory> Create();
    // Defined in the source file, where Impl is complete, as unique_ptr needs for deleting it.
    ~EffectFactory() override;

    // Null `frames` selects the default frame factory. Throws ProcException when nothing matches
    // or the match is of another kind.
    SP<IOneInputEffectVideo> CreateOneInput(std::string const& classId, std::string const& implementation,
                                            SP<IFactoryDataVideo const> const& frames) const override;
    SP<ITwoInputEffectVideo> CreateTwoInput(std::string const& classId, std::string const& implementation,
                                            SP<IFactoryDataVideo const> const& frames) const override;
    SP<IVarInputEffectVideo> CreateVarInput(std::string const& classId, std::string const& implementation,
                                            SP<IFactoryDataVideo const> const& frames) const override;
    std::vector<std::string> GetImplementations(std::string const& classId) const override;

    // Registering the same pair again replaces its function.
    void RegisterOneInput(std::string const* classId, std::string const& implementation, CreateOneInputFunction create,
                          void* reserved) override;
    void RegisterTwoInput(std::string const* classId, std::string const& implementation, CreateTwoInputFunction create,
                          void* reserved) override;
    void RegisterVarInput(std::string const* classId, std::string const& implementation, CreateVarInputFunction create,
                          void* reserved) override;

private:
    EffectFactory();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Proc
