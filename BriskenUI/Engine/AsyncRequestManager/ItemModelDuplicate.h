#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IItemModelDuplicate.h"

namespace Kelvor::Brisken {

// A duplicate group's photo: its catalogue identifier and its file.
class ItemModelDuplicate final : public IItemModelDuplicate {
public:
    ItemModelDuplicate(QString const& id, ioPath const& path) : m_id(id), m_path(path) {}

    QString const& GetId() const override { return m_id; }
    void SetId(QString const& id) override { m_id = id; }
    ioPath const& GetPath() const override { return m_path; }
    void SetPath(ioPath const& path) override { m_path = path; }

private:
    QString m_id;
    ioPath m_path;
};

} // namespace Kelvor::Brisken
