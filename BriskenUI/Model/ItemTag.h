#pragma once

#include "BriskenUI/Model/ITagListItem.h"

namespace Kelvor::Brisken {

// A tag row of a tag list.
class ItemTag : public ITagListItem {
public:
    ItemTag(QString const& name, QString const& id) : m_name(name), m_id(id) {}
    int GetType() const override { return 0; }
    QString const& GetName() const override { return m_name; }
    QString const& GetId() const override { return m_id; }

private:
    QString m_name;
    QString m_id;
};

} // namespace Kelvor::Brisken
