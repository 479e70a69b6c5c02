#pragma once

#include "BriskenUI/UI/Dialogs/EditTagDialog.h"

#include <QString>

#include <map>
#include <utility>

namespace Kelvor::Brisken {

// Picks the tags to put on photos; new tags can be created on the spot and are only stored by the
// caller after an accept.
class AddTagDialog : public EditTagDialog {
    Q_OBJECT

public:
    using NewTags = std::map<QString, std::pair<QString, QString>>;

    AddTagDialog(IModelFactory* factory, QWidget* parent);

    void Setup() override;
    // Every tag created in this dialog, selected or not: id -> (name, icon path).
    NewTags GetNewTag() const;
    void OnAddNewTag();

private:
    QAbstractItemModel* m_model = nullptr;
};

} // namespace Kelvor::Brisken
