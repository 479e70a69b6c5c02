#pragma once

#include "BriskenUI/Model/ITagListItem.h"

namespace Kelvor::Brisken {

// The "Create tag" row of a tag list; its name is also its identifier.
class ItemNewTag : public ITagListItem {
public:
    int GetType() const override { return 1; }
    QString const& GetName() const override { return m_text; }
    QString const& GetId() const override { return m_text; }

private:
    QString m_text = QStringLiteral("Create tag");
};

} // namespace Kelvor::Brisken
