#pragma once

#include "Velmora/Export.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>

namespace Kelvor {

// Virtual base of every reference-counted interface.
class VELMORA_EXPORT IRefCountable {
public:
    virtual ~IRefCountable() = default;
    virtual void AddRef() const = 0;
    virtual long GetRefCount() const = 0;
    virtual void Release() const = 0;
};

// The counter that reference-counted classes forward to; a new object holds no reference.
class VELMORA_EXPORT RefCountImpl {
public:
    RefCountImpl() = default;
    RefCountImpl(RefCountImpl const&) : m_count(0) {}
    RefCountImpl& operator=(RefCountImpl const&) { return *this; }

    void AddRefImpl() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    long GetRefCountImpl() const { return m_count.load(std::memory_order_acquire); }
    // Returns the count left.
    long ReleaseImpl() const { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }

private:
    mutable std::atomic<long> m_count{0};
};

// Implements the three counting operations of `Interface` over a RefCountImpl;
// the object deletes itself when the last reference goes.
template <class Interface>
class RefCounted : public Interface {
public:
    using Interface::Interface;

    void AddRef() const override { m_refCount.AddRefImpl(); }
    long GetRefCount() const override { return m_refCount.GetRefCountImpl(); }
    void Release() const override
    {
        if (m_refCount.ReleaseImpl() == 0)
            delete this;
    }

private:
    RefCountImpl m_refCount;
};

inline void intrusive_ptr_add_ref(IRefCountable const* object)
{
    object->AddRef();
}
inline void intrusive_ptr_release(IRefCountable const* object)
{
    object->Release();
}

template <class T>
using SP = boost::intrusive_ptr<T>;

} // namespace Kelvor
