#pragma once

#include "BriskenUI/Model/ITagListItem.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {

// The "Create tag" row of a tag list: its identifier stays the English text, its name reads in the
// language of the moment the list is made (each tag dialog makes its own).
class ItemNewTag : public ITagListItem {
public:
    int GetType() const override { return 1; }
    QString const& GetName() const override { return m_name; }
    QString const& GetId() const override { return m_id; }

private:
    QString m_id = QStringLiteral("Create tag");
    QString m_name = QCoreApplication::translate("Kelvor::Brisken::ItemNewTag", "Create tag");
};

} // namespace Kelvor::Brisken
