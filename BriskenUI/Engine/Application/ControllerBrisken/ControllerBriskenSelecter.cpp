/*
 * Passes the controller's questions and commands about the shown grid to the current preview
 * model, as data() and setData() calls with custom roles and an invalid index. PreviewData and
 * SetPreviewData guard against a missing model by giving an empty QVariant or false, so the
 * getters built on them fall back to 0 or an empty list. SelectItems and UpdatePreviewModel end by
 * emitting dataWasSelected with the count read back from the model.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include <QModelIndex>

namespace Kelvor::Brisken {
void ControllerBrisken::SetModelPreview(QAbstractItemModel* model, QString const& id)
{
    // A null model leaves the previous id in place, so GetCurrentIDModelPreview still returns the
    // last one; ClearModelPreview empties both.
    m_impl->previewModel = model;
    if (model)
        m_impl->previewModelId = id;
}

QString const& ControllerBrisken::GetCurrentIDModelPreview() const
{
    return m_impl->previewModelId;
}

QVariant ControllerBrisken::PreviewData(int role) const
{
    if (!m_impl->previewModel)
        return {};
    return m_impl->previewModel->data(QModelIndex(), role);
}

bool ControllerBrisken::SetPreviewData(QVariant const& value, int role) const
{
    if (!m_impl->previewModel)
        return false;
    return m_impl->previewModel->setData(QModelIndex(), value, role);
}

std::vector<QString> ControllerBrisken::GetSelectedIds() const
{
    return PreviewData(RoleSelectedIds).value<std::vector<QString>>();
}

void ControllerBrisken::RefreshModelPreview() const
{
    SetPreviewData(QVariant(false), RoleRefresh);
}

void ControllerBrisken::UpdatePreviewModel() const
{
    if (!m_impl->previewModel)
        return;
    RefreshCash();
    RefreshModelPreview();
    emit dataWasSelected(GetSelectedCount());
}

void ControllerBrisken::RefreshIfNewAlbumAmong(std::vector<QString> const& ids) const
{
    if (!m_impl->previewModel)
        return;
    for (auto const& id : ids) {
        // The first id for which the model returns true ends the loop, so one call refreshes at
        // most once: with {a, b, c} and b accepted, c is not asked.
        if (SetPreviewData(QVariant(id), RoleIsNewAlbum)) {
            UpdatePreviewModel();
            return;
        }
    }
}

void ControllerBrisken::SelectItems(std::vector<QString> const& ids, bool flag) const
{
    if (!m_impl->previewModel) {
        emit dataWasSelected(0);
        return;
    }
    SetPreviewData(QVariant::fromValue(std::make_pair(ids, flag)), RoleSelectBatch);
    emit dataWasSelected(GetSelectedCount());
}

void ControllerBrisken::SelectAll()
{
    SetPreviewData(QVariant(), RoleSelectAll);
}

void ControllerBrisken::UnselectAll(std::vector<QString> const& keep)
{
    SetPreviewData(QVariant::fromValue(keep), RoleUnselectAll);
}

int ControllerBrisken::GetSelectedCount() const
{
    return PreviewData(RoleSelectedCount).toInt();
}

int ControllerBrisken::GetCount() const
{
    return PreviewData(RoleTotalCount).toInt();
}

DataModels ControllerBrisken::GetSelectedData(bool existingOnly) const
{
    return PreviewData(existingOnly ? RoleSelectedExistingData : RoleSelectedDataWithLost).value<DataModels>();
}

} // namespace Kelvor::Brisken
