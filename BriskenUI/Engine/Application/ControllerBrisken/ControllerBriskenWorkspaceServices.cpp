/*
 * Gives the rest of the program small services on the current workspace: counts over the shown
 * grid, upkeep of the navigation tree, the marks on photos imported for an album, path lookup and
 * the archive setting. Grid calls go through PreviewData and SetPreviewData, tree calls through
 * TreeOf, and both do nothing or return an empty value when the model is absent. The album marks
 * follow a cycle: MarkImportedForAlbum writes them, GetDataAddedInAlbumCreationMode reads them and
 * ClearAlbumCreationMarks removes them.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/ModelsTreeWrapper.h"

#include "BriskenInt/SystemID.h"

#include "Quolm/Application.h"

#include <algorithm>

#include <QModelIndex>

namespace Kelvor::Brisken {
namespace {

// Null when there is no tree model or when it is of another class, so each caller tests the result
// before using it.
ModelsTreeWrapper* TreeOf(std::unique_ptr<QObject> const& treeModel)
{
    return dynamic_cast<ModelsTreeWrapper*>(treeModel.get());
}

// The kind of the tiles a grid shows, by the catalogue type of the item it shows.
ItemType TileTypeOf(int itemType)
{
    // For example, an item of type 4 shows Place tiles and one of type 7 shows Photo tiles, while
    // a type not listed falls through to Album.
    switch (itemType) {
    case 2:
    case 3:
    case 7:
        return ItemType::Photo;
    case 4:
        return ItemType::Place;
    case 8:
        return ItemType::Person;
    default:
        return ItemType::Album;
    }
}

// How many of the records the variant holds pass the test, read in place: a copy of a large grid's
// records costs more than the count itself.
template <class Test>
int CountRecords(QVariant const& value, Test test)
{
    // The cast below is valid just for a variant that holds exactly DataModels. The empty variant
    // of a missing model, or any other type, counts as 0.
    if (value.userType() != qMetaTypeId<DataModels>())
        return 0;
    // Points into the variant, which must live until the count is done; a temporary passed by the
    // caller lasts for the whole call.
    auto const& records = *static_cast<DataModels const*>(value.constData());
    return static_cast<int>(std::count_if(records.begin(), records.end(), test));
}

} // namespace

int ControllerBrisken::ContainsInCurrentModelPreview(QString const& id)
{
    if (!m_impl->previewModel)
        return 0;
    return CountRecords(PreviewData(RoleAllDataWithLost), [&id](DataModel const& record) { return record.id == id; });
}

int ControllerBrisken::CountContainedInCurrentModelPreview(QSet<QString> const& ids)
{
    if (!m_impl->previewModel || ids.isEmpty())
        return 0;
    // Counts matching records, not distinct ids: for the set {a, b} and the records a, a, c the
    // result is 2.
    return CountRecords(PreviewData(RoleAllDataWithLost),
                        [&ids](DataModel const& record) { return ids.contains(record.id); });
}

SP<Ambrel::IDataBaseConnection> const& ControllerBrisken::CatalogueConnection() const
{
    // Hands out a reference to the controller's own pointer, so a caller that may outlive the
    // controller has to take a copy.
    return m_impl->connection;
}

int ControllerBrisken::CountOfElementsInCurrentModelPreview()
{
    return PreviewData(RoleTotalCount).toInt();
}

void ControllerBrisken::DeleteItemsFromPreviewModel(std::vector<QString> const& ids)
{
    if (!m_impl->previewModel)
        return;
    RefreshCash();
    // The role takes records, so the bare ids are wrapped in DataModel objects first.
    SetPreviewData(QVariant::fromValue(DataModel::FromId(ids)), RoleDeleteData);
}

QString ControllerBrisken::GetCurrentIDModelTree() const
{
    auto const* tree = TreeOf(m_impl->treeModel);
    return tree ? tree->GetCurrentIDTree() : QString();
}

void ControllerBrisken::UpdateTreeItem(QString const& id) const
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->UpdateItem(id);
}

void ControllerBrisken::UpdateTreeAfterDeleteTag()
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->UpdateAfterDeleteItems(true);
}

void ControllerBrisken::EnableTreeItemDeleteActions()
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->EnableDeleteActions();
}

void ControllerBrisken::DisableTreeItemDeleteActionForCurrentId()
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->DisableDeleteActionForCurrentId();
}

void ControllerBrisken::ActivateTreeItem(QString const& id)
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->ActivateItem(id, false);
}

void ControllerBrisken::ActivatePreviousTreeItem()
{
    if (auto* tree = TreeOf(m_impl->treeModel))
        tree->ActivatePreviousItem();
}

void ControllerBrisken::ClearModelPreview()
{
    // The plain pointer is cleared before the owned model is released, so nothing that runs during
    // the release can reach a dying model through previewModel.
    m_impl->previewModel = nullptr;
    m_impl->previewModelId.clear();
    m_impl->ownedPreview.reset();
}

ItemType ControllerBrisken::GetCurrentTypeOfElementsModelPreview() const
{
    // With no grid id there is no type to look up, and Album is the answer.
    if (m_impl->previewModelId.isEmpty())
        return ItemType::Album;
    return TileTypeOf(GetDataType(m_impl->previewModelId));
}

std::vector<QString> ControllerBrisken::GetSelectedItems() const
{
    return GetSelectedIds();
}

void ControllerBrisken::UpdateCurrentCount()
{
    emit dataCountWasChanged(CountOfElementsInCurrentModelPreview());
    // Emitted directly rather than through dataWasSelected, so listeners to the selection signal
    // itself are not called for a mere recount.
    emit countSelectedChange(GetSelectedCount());
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

std::vector<QString> ControllerBrisken::GetDataAddedInAlbumCreationMode() const
{
    constexpr DataAttributeId importedForAlbum = 5;
    std::vector<QString> leftOver;
    for (auto const& [id, values] :
         m_impl->dataSource->GetChildDataAttributes(SystemID::AllPhotos, importedForAlbum, false)) {
        // Just the first value counts. An item marked "1" by MarkImportedForAlbum is returned, one
        // whose value is 2 is skipped, and one with no value is returned too.
        if (values.empty() || values.front().second.toInt() != 2)
            leftOver.push_back(id);
    }
    return leftOver;
}

void ControllerBrisken::ClearAlbumCreationMarks()
{
    auto transaction = m_impl->connection->StartTransaction("Clear album-creation marks");
    // The 5 in the query is the importedForAlbum id used by the methods that read and write the
    // mark, so all three must change together. The delete covers every item that has the
    // attribute, not just the children of AllPhotos.
    transaction->Write(QStringLiteral("DELETE FROM data_attr WHERE id_attr = 5"))->Exec({});
    transaction->Commit();
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

bool ControllerBrisken::ContainsPath(QString const& path) const
{
    if (path.isEmpty())
        return false;
    return !m_impl->dataSource->GetDataByPath(DataModel::FromPath({FromQString(path)})).empty();
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

void ControllerBrisken::SetCurrentTileCount(int count)
{
    // The same value again would regroup the whole grid for nothing.
    if (count == m_impl->tileCount)
        return;
    m_impl->tileCount = count;
    SetPreviewData(QVariant(count), RoleTileCount);
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

void ControllerBrisken::MarkImportedForAlbum(std::vector<QString> const& ids)
{
    constexpr DataAttributeId importedForAlbum = 5;
    if (ids.empty())
        return;
    IDataSource::AttributeMap marks;
    for (auto const& id : ids)
        marks[id] = {{importedForAlbum, QStringLiteral("1")}};
    // The marks are gathered in one map and written in one call; an id given twice ends up as a
    // single entry.
    m_impl->dataSource->SetDataAttributes(marks, true);
    SetPreviewData(QVariant(), RoleShowNew);
}

} // namespace Kelvor::Brisken

namespace Kelvor::Brisken {

int ControllerBrisken::GetArchiveStorageDuration() const
{
    constexpr int defaultDays = 30;
    auto const settings = App::Application::GetSettingsManager();
    // Without a settings manager the default of 30 days is returned, the same value that is passed
    // to Read as its fallback.
    if (!settings)
        return defaultDays;
    return settings->Read(SystemID::ArchiveStorageDuration, defaultDays).toInt();
}

} // namespace Kelvor::Brisken
