#pragma once

#include "BriskenUI/UI/Dialogs/EditTagDialog.h"

#include <vector>

class QLabel;

namespace Kelvor::Brisken {

// Picks the tags to take off photos; a row's delete icon removes that tag at once.
class RemoveTagDialog : public EditTagDialog {
    Q_OBJECT

public:
    RemoveTagDialog(std::vector<QString>&& tagIds, IModelFactory* factory, QWidget* parent);

    void Setup() override;
    // The selected tags, then the tags removed with their delete icon, in removal order.
    std::vector<QString> GetSelectedId() const override;

private:
    void OnItemRemoved(QString const& id);
    void UpdateEnableOkBtn();

    std::vector<QString> m_removed;
    QLabel* m_noMoreLabel;
    QAbstractItemModel* m_model = nullptr;
};

} // namespace Kelvor::Brisken
