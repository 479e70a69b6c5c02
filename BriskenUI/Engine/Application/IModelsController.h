#pragma once

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The current tile grid and navigation tree of the workspace.
class IModelsController {
public:
    virtual ~IModelsController() = default;
    virtual QString const& GetCurrentIDModelPreview() const = 0;
    // How many items of the current grid have the id; 0 without a grid.
    virtual int ContainsInCurrentModelPreview(QString const& id) = 0;
    virtual int CountOfElementsInCurrentModelPreview() = 0;
    virtual void DeleteItemsFromPreviewModel(std::vector<QString> const& ids) = 0;
    virtual void UpdatePreviewModel() const = 0;
    virtual QString GetCurrentIDModelTree() const = 0;
    virtual void UpdateTreeItem(QString const& id) const = 0;
    virtual void UpdateTreeAfterDeleteTag() = 0;
    virtual void EnableTreeItemDeleteActions() = 0;
    virtual void DisableTreeItemDeleteActionForCurrentId() = 0;
};

} // namespace Kelvor::Brisken
