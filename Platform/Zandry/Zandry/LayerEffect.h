#pragma once

// What the layer effects share beyond their planes: one- and two-input effects that work only on frames that
// are there, and the factory function the registrar is given for an effect class.

#include "Zandry/OneInputEffect.h"
#include "Zandry/TwoInputEffect.h"

#include "Trivane/IEffectRegistrar.h"

#include <type_traits>

namespace Kelvor::Proc {

// An effect base made without a frame factory, to be handed the registrar's by MakeLayerEffect.
template <class Base>
class FramesLater : public Base {
public:
    FramesLater() : Base(nullptr) {}

    void UseFrames(SP<IFactoryDataVideo const> frames)
    {
        this->m_frames = frames ? frames : IFactoryDataVideo::Default();
    }
};

// A one-input layer effect over typed settings: a missing frame passes through untouched (the call still
// counts); a frame that is there goes to WorkOn.
template <class S>
class FrameEffect : public FramesLater<OneInputEffect<S>> {
protected:
    virtual void WorkOn(SP<IDataVideo>& frame) = 0;

private:
    void Work(SP<IDataVideo>& frame) final
    {
        if (frame)
            WorkOn(frame);
    }
};

// A two-input layer effect over typed settings: unless both frames are there the first passes through
// untouched (the call still counts); otherwise both go to WorkOn.
template <class S>
class FramePairEffect : public FramesLater<TwoInputEffect<S>> {
protected:
    virtual void WorkOn(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) = 0;

private:
    void Work(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) final
    {
        if (frame && second)
            WorkOn(frame, second);
    }
};

// The factory the registrar calls for effect class T, seen through interface Kind.
template <class T, class Kind = IOneInputEffectVideo>
SP<Kind> MakeLayerEffect(SP<IEffectFactory const> const&, SP<IFactoryDataVideo const> const& frames)
{
    if constexpr (std::is_constructible_v<T, SP<IFactoryDataVideo const>>) {
        return SP<Kind>(new T(frames));
    } else {
        auto* effect = new T();
        effect->UseFrames(frames);
        return SP<Kind>(effect);
    }
}

} // namespace Kelvor::Proc
