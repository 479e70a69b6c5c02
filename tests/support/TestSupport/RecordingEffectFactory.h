/*
 * Lets a test see which sub-effects an effect asks for and what settings it gives them. Effects
 * are registered first and then created through the factory, where a lookup by class and
 * implementation picks either a registered function or the real factory. One-input and two-input
 * requests that reach the real factory leave a creation entry and return a wrapper, which adds an
 * entry for each typed settings call. Factory and wrappers append to one shared log, so entries
 * stand in call order across sub-effects.
 */
#pragma once

#include "Trivane/IEffectFactory.h"
#include "Trivane/IEffectRegistrar.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::TestSupport {

// An effect factory for effects under test: it creates the effects a plug-in registers with it (handing
// itself to them as their factory) and forwards every other request to the real factory, wrapping the
// sub-effect so that each settings object it is given is logged with its identifier and implementation.
class RecordingEffectFactory : public RefCounted<Proc::IEffectFactory>, public Proc::IEffectRegistrar {
public:
    struct Entry {
        std::string classId;
        std::string implementation;
        std::shared_ptr<Proc::Settings const> settings; // null for the creation itself
    };
    using Log = std::vector<Entry>;

    explicit RecordingEffectFactory(SP<Proc::IEffectFactory const> real) : m_real(std::move(real)) {}

    // Calls a plug-in's Registrator with this factory as its registrar.
    void Register(Proc::RegistratorFunction registrator) { registrator(this); }

    Log const& GetLog() const { return *m_log; }
    // Empties the shared vector instead of replacing it, so wrappers already handed out go on
    // logging to the same place.
    void ClearLog() const { m_log->clear(); }
    // The settings logged for `classId`, in order.
    template <class S>
    std::vector<S> SettingsOf(std::string const& classId) const
    {
        std::vector<S> found;
        // The implementation is not compared, so entries of different implementations of one class
        // are merged. One creation followed by two typed settings calls makes three entries but
        // two results. The reference cast throws std::bad_cast when an entry's settings are not an
        // S.
        for (auto const& entry : *m_log)
            if (entry.classId == classId && entry.settings)
                found.push_back(dynamic_cast<S const&>(*entry.settings));
        return found;
    }

    SP<Proc::IOneInputEffectVideo> CreateOneInput(std::string const& classId, std::string const& implementation,
                                                  SP<Proc::IFactoryDataVideo const> const& frames) const override
    {
        // Both parts of the pair must match exactly: an effect registered under a named
        // implementation is not found by a request with an empty one. A match is returned
        // unwrapped and unlogged, which keeps the effect under test out of the record of its
        // sub-effects.
        auto own = m_one.find({classId, implementation});
        if (own != m_one.end())
            return own->second(SP<Proc::IEffectFactory const>(this), Frames(frames));
        // Logged before the real factory runs, so this entry precedes the sub-effect's settings
        // and stays even if the creation throws.
        Record(classId, implementation, nullptr);
        return SP<Proc::IOneInputEffectVideo>(
            new OneInput(m_real->CreateOneInput(classId, implementation, frames), classId, implementation, m_log));
    }
    SP<Proc::ITwoInputEffectVideo> CreateTwoInput(std::string const& classId, std::string const& implementation,
                                                  SP<Proc::IFactoryDataVideo const> const& frames) const override
    {
        // Two-input effects have their own map, so the same pair can also be registered as a
        // one-input effect.
        auto own = m_two.find({classId, implementation});
        if (own != m_two.end())
            return own->second(SP<Proc::IEffectFactory const>(this), Frames(frames));
        Record(classId, implementation, nullptr);
        return SP<Proc::ITwoInputEffectVideo>(
            new TwoInput(m_real->CreateTwoInput(classId, implementation, frames), classId, implementation, m_log));
    }
    SP<Proc::IVarInputEffectVideo> CreateVarInput(std::string const& classId, std::string const& implementation,
                                                  SP<Proc::IFactoryDataVideo const> const& frames) const override
    {
        // Returned unwrapped, so neither the creation nor later settings reach the log.
        return m_real->CreateVarInput(classId, implementation, frames);
    }
    std::vector<std::string> GetImplementations(std::string const& classId) const override
    {
        return m_real->GetImplementations(classId);
    }

    void RegisterOneInput(std::string const* classId, std::string const& implementation,
                          Proc::CreateOneInputFunction create, void*) override
    {
        // Registering the same pair again replaces the earlier function. The identifier is copied
        // into the key, so the pointer must not be null but need not stay valid after the call.
        m_one[{*classId, implementation}] = std::move(create);
    }
    void RegisterTwoInput(std::string const* classId, std::string const& implementation,
                          Proc::CreateTwoInputFunction create, void*) override
    {
        m_two[{*classId, implementation}] = std::move(create);
    }
    void RegisterVarInput(std::string const*, std::string const&, Proc::CreateVarInputFunction, void*) override {}

private:
    using Key = std::pair<std::string, std::string>;

    static SP<Proc::IFactoryDataVideo const> Frames(SP<Proc::IFactoryDataVideo const> const& frames)
    {
        // Applies to effects registered here; the real factory receives a null argument unchanged.
        return frames ? frames : Proc::IFactoryDataVideo::Default();
    }

    void Record(std::string const& classId, std::string const& implementation, Proc::Settings const* settings) const
    {
        m_log->push_back(Entry{classId, implementation,
                               settings ? std::shared_ptr<Proc::Settings const>(settings->Clone()) : nullptr});
    }

    // What both wrappers share: forwarding to the real effect and logging settings.
    template <class Interface>
    class Wrapper : public RefCounted<Interface> {
    public:
        Wrapper(SP<Interface> inner, std::string classId, std::string implementation, std::shared_ptr<Log> log)
            : m_inner(std::move(inner)), m_classId(std::move(classId)), m_implementation(std::move(implementation)),
              m_log(std::move(log))
        {}
        Core::Property GetSettings() const override { return m_inner->GetSettings(); }
        // This form is forwarded without an entry; the typed overload below is the one that logs.
        void SetSettings(Core::Property const& settings) override { m_inner->SetSettings(settings); }
        void Reset() override { m_inner->Reset(); }
        void ProcessData(std::vector<SP<Proc::IData>> const& data) override { m_inner->ProcessData(data); }
        Core::Property GetStatistic() const override { return m_inner->GetStatistic(); }
        void SetSettings(Proc::Settings const& settings) override
        {
            // The clone keeps the values of this moment even if the caller changes and reuses its
            // object. It is appended before forwarding, so the entry remains when the real effect
            // throws.
            m_log->push_back(
                Entry{m_classId, m_implementation, std::shared_ptr<Proc::Settings const>(settings.Clone())});
            m_inner->SetSettings(settings);
        }
        Proc::Settings const& GetSettingsBase() const override { return m_inner->GetSettingsBase(); }

    protected:
        SP<Interface> m_inner;
        std::string m_classId;
        std::string m_implementation;
        // Shared ownership keeps the log alive for a sub-effect that outlives the factory.
        std::shared_ptr<Log> m_log;
    };

    class OneInput : public Wrapper<Proc::IOneInputEffectVideo> {
    public:
        using Wrapper::Wrapper;
        // The frame pointer goes on by reference, so a replacement made by the real effect reaches
        // the caller.
        void Process(SP<Proc::IDataVideo>& frame) override { m_inner->Process(frame); }
        void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) override { m_inner->UpdateFormatCodec(format); }
        using Wrapper::ProcessData;
    };

    class TwoInput : public Wrapper<Proc::ITwoInputEffectVideo> {
    public:
        using Wrapper::Wrapper;
        void Process(SP<Proc::IDataVideo>& frame, SP<Proc::IDataVideo const> const& second) override
        {
            m_inner->Process(frame, second);
        }
    };

    SP<Proc::IEffectFactory const> m_real;
    std::map<Key, Proc::CreateOneInputFunction> m_one;
    std::map<Key, Proc::CreateTwoInputFunction> m_two;
    std::shared_ptr<Log> m_log = std::make_shared<Log>();
};

} // namespace Kelvor::TestSupport
