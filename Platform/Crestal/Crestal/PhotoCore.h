/*
 * Joins the drawer and the document of one photo behind a single interface and keeps the list of
 * handlers that hear of their events.
 */
#pragma once

#include "Crestal/ICrestal.h"
#include "Crestal/PhotoDocument.h"
#include "Crestal/PhotoDrawer.h"

#include <mutex>
#include <vector>

namespace Kelvor::Crestal {

// The photo core of one photo file, decoded upright through the registered frame loader.
class PhotoCore final : public RefCounted<ICrestal> {
public:
    explicit PhotoCore(Initializer const& initializer);
    ~PhotoCore() override;

    SP<ICrestalDrawer> GetDrawer() const override { return m_drawer; }
    // The document serves both interfaces, so GetIO and GetDocument give the same object.
    SP<ICrestalIO> GetIO() const override { return m_document; }
    SP<ICrestalDocument> GetDocument() const override { return m_document; }
    void RegisterCoreEventHandler(ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(ICoreEventHandler* handler) override;

private:
    struct Handlers;

    // Shared so that callbacks can watch it through a weak pointer.
    std::shared_ptr<Handlers> m_handlers;
    SP<PhotoDrawer> m_drawer;
    SP<PhotoDocument> m_document;
};

} // namespace Kelvor::Crestal
