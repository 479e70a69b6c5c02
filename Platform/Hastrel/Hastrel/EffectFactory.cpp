/*
 * Keeps a table of creation functions and makes effects from it. The Register calls add or replace
 * an entry under a class identifier and implementation name; the Create calls look one up, check
 * that it is of the kind asked for, and run it. One mutex guards the table, and it is held for the
 * lookup but not while a creation function runs.
 */
#include "Hastrel/EffectFactory.h"

#include "Fenwarp/ImplNames.h"
#include "Trivane/ProcException.h"

#include <algorithm>
#include <mutex>
#include <variant>

namespace Kelvor::Proc {

struct EffectFactory::Impl {
    struct Entry {
        std::string classId;
        std::string implementation;
        // The alternative held records the kind of effect. The kind is not part of the key, so a
        // pair has one kind at a time.
        std::variant<CreateOneInputFunction, CreateTwoInputFunction, CreateVarInputFunction> create;
    };

    mutable std::mutex mutex;
    std::vector<Entry> entries; // in the order of first registration

    template <class F>
    void Register(std::string const* classId, std::string const& implementation, F create)
    {
        // Has to come before the search, which dereferences `classId`.
        if (!classId || !create)
            VELMORA_THROW(ProcException, "An effect registration needs a class identifier and a creation function");
        std::lock_guard<std::mutex> lock(mutex);
        auto it = std::find_if(entries.begin(), entries.end(), [&](Entry const& e) {
            return e.classId == *classId && e.implementation == implementation;
        });
        // Replacing in place keeps the entry's position: registering A, B and A again still lists
        // A, B. The new function may be of another kind, after which requests for the old kind
        // throw.
        if (it != entries.end()) {
            it->create = std::move(create);
            return;
        }
        entries.push_back(Entry{*classId, implementation, std::move(create)});
    }

    // Takes no lock itself, so the caller must hold `mutex` for as long as it uses the result: a
    // registration can reallocate the vector and leave the pointer dangling.
    Entry const* FindExact(std::string const& classId, std::string const& implementation) const
    {
        for (auto const& e : entries)
            if (e.classId == classId && e.implementation == implementation)
                return &e;
        return nullptr;
    }

    // DEFAULT stands for the best registration there is; any other name is taken as asked.
    Entry const* FindResolved(std::string const& classId, std::string const& implementation) const
    {
        if (implementation != ImplNames::DEFAULT)
            return FindExact(classId, implementation);
        // Preference goes by this list and not by registration order: a class registered as
        // "OPENCV_IMPL" and later as "NN" resolves to "NN". A class known only under a name
        // outside the list is not found through DEFAULT.
        static std::string const order[] = {ImplNames::DEFAULT, ImplNames::KELVOR, "NN", "OPENCV_IMPL"};
        for (auto const& candidate : order)
            if (auto const* e = FindExact(classId, candidate))
                return e;
        return nullptr;
    }

    // Returns a copy of the function, so the caller can run it after the lock is released. A
    // creation function receives this factory and may create further effects through it, which
    // would lock the same mutex again.
    template <class F>
    F Find(std::string const& classId, std::string const& implementation, char const* kind) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto const* e = FindResolved(classId, implementation);
        if (!e)
            VELMORA_THROW(ProcException,
                          "No effect " + classId + " is registered with the implementation " + implementation);
        if (auto const* f = std::get_if<F>(&e->create))
            return *f;
        // Names the entry's own implementation, which tells what DEFAULT resolved to.
        VELMORA_THROW(ProcException,
                      "The effect " + classId + " (" + e->implementation + ") is not a " + kind + " effect");
    }
};

EffectFactory::EffectFactory() : m_impl(std::make_unique<Impl>())
{}
EffectFactory::~EffectFactory() = default;

SP<EffectFactory> EffectFactory::Create()
{
    return SP<EffectFactory>(new EffectFactory);
}

namespace {

SP<IFactoryDataVideo const> Frames(SP<IFactoryDataVideo const> const& frames)
{
    return frames ? frames : IFactoryDataVideo::Default();
}

// Turns a null result into an exception, so callers of the Create methods need no null test.
template <class Effect>
SP<Effect> Checked(SP<Effect> effect, std::string const& classId)
{
    if (!effect)
        VELMORA_THROW(ProcException, "The creation function of " + classId + " made no effect");
    return effect;
}

} // namespace

SP<IOneInputEffectVideo> EffectFactory::CreateOneInput(std::string const& classId, std::string const& implementation,
                                                       SP<IFactoryDataVideo const> const& frames) const
{
    auto create = m_impl->Find<CreateOneInputFunction>(classId, implementation, "one-input");
    // Making a new SP from `this` relies on the reference count being kept in the object, and on
    // the object already being owned by an SP, which Create ensures.
    return Checked(create(SP<IEffectFactory const>(this), Frames(frames)), classId);
}

SP<ITwoInputEffectVideo> EffectFactory::CreateTwoInput(std::string const& classId, std::string const& implementation,
                                                       SP<IFactoryDataVideo const> const& frames) const
{
    auto create = m_impl->Find<CreateTwoInputFunction>(classId, implementation, "two-input");
    return Checked(create(SP<IEffectFactory const>(this), Frames(frames)), classId);
}

SP<IVarInputEffectVideo> EffectFactory::CreateVarInput(std::string const& classId, std::string const& implementation,
                                                       SP<IFactoryDataVideo const> const& frames) const
{
    auto create = m_impl->Find<CreateVarInputFunction>(classId, implementation, "var-input");
    return Checked(create(SP<IEffectFactory const>(this), Frames(frames)), classId);
}

// The names come in the order of first registration, not in the order DEFAULT prefers them; an
// unknown class gives an empty list.
std::vector<std::string> EffectFactory::GetImplementations(std::string const& classId) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<std::string> names;
    for (auto const& e : m_impl->entries)
        if (e.classId == classId)
            names.push_back(e.implementation);
    return names;
}

void EffectFactory::RegisterOneInput(std::string const* classId, std::string const& implementation,
                                     CreateOneInputFunction create, void*)
{
    m_impl->Register(classId, implementation, std::move(create));
}

void EffectFactory::RegisterTwoInput(std::string const* classId, std::string const& implementation,
                                     CreateTwoInputFunction create, void*)
{
    m_impl->Register(classId, implementation, std::move(create));
}

void EffectFactory::RegisterVarInput(std::string const* classId, std::string const& implementation,
                                     CreateVarInputFunction create, void*)
{
    m_impl->Register(classId, implementation, std::move(create));
}

} // namespace Kelvor::Proc
