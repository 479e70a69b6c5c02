/*
 * Creates tags, puts them on items and takes them off again, and answers whether items carry a
 * tag. Each change is written through the data source first; afterwards the listeners are told
 * through EmitDataUpdated or the tags section is reloaded, statistics are sent, and a notification
 * appears if something really changed. The overload of OnCreateNewTag that takes an id leaves the
 * reload to its caller, so several tags can be made with a single reload.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Model/ModelsTreeWrapper.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "SorventUtil/Uuid.h"

#include <QDateTime>

namespace Kelvor::Brisken {
namespace {

// Must stay equal to TAG_ICON_ATTRIBUTE in Dialogs.cpp: the icon stored here at creation is the
// value OnSetIconTag later replaces.
constexpr DataAttributeId IconAttribute = 2;

DataModel CreateNewDataModel(QString const& name, QString const& id, ItemType type)
{
    DataModel item(name, id, type);
    item.date_time = QDateTime::currentDateTime();
    return item;
}

// Keeps a flag set for the length of a scope, whichever way the scope ends.
class FlagScope {
public:
    // The destructor writes false rather than the earlier value, so two scopes on the same flag
    // must not be nested: the inner one would clear it too early.
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(FlagScope const&) = delete;
    FlagScope& operator=(FlagScope const&) = delete;

private:
    // Held by reference, so the flag has to outlive the scope object.
    bool& m_flag;
};

} // namespace

DataModel ControllerBrisken::OnCreateNewTag(LaunchMode mode, QString const& id, QString const& name,
                                            QString const& icon)
{
    auto& source = *m_impl->dataSource;
    auto transaction = source.Start("Create new tag");
    DataModel const tag = CreateNewDataModel(source.GetNameUnlocalized(name), id, ItemType::Tag);
    // The tag is stored before the two child items below, because they name its id as their
    // parent.
    source.AddDataToParent(SystemID::Tags, tag, {{IconAttribute, icon}});
    {
        // The flag stays set through the commit and the statistics call, and is cleared even if
        // one of them throws.
        FlagScope const creating(m_impl->tagCreationInProgress);
        DataModels const folders{CreateNewDataModel(Sorvent::GenerateUuid(), Sorvent::GenerateUuid(), ItemType::Album),
                                 CreateNewDataModel(Sorvent::GenerateUuid(), Sorvent::GenerateUuid(), ItemType::Tag)};
        source.AddDataToParent(id, folders, {});
        transaction->Commit();
        SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_NEW_TAG, UpdateStat(mode, {}));
    }
    transaction.reset();
    return tag;
}

void ControllerBrisken::OnCreateNewTag(LaunchMode mode, QString const& name, QString const& icon)
{
    OnCreateNewTag(mode, Sorvent::GenerateUuid(), name, icon);
    ReloadTagsSection();
}

// The tags section is read again; the item that was current is highlighted again, without a click.
void ControllerBrisken::ReloadTagsSection()
{
    auto* tree = dynamic_cast<ModelsTreeWrapper*>(m_impl->treeModel.get());
    if (!tree)
        return;
    // Read before Setup, so the highlight does not depend on what the reload leaves as current.
    QString const current = GetCurrentIDModelTree();
    tree->Setup(SystemID::Tags);
    tree->ActivateItem(current, false);
}

void ControllerBrisken::OnAddDataToTag(LaunchMode mode, std::vector<QString> const& ids,
                                       std::vector<QString> const& tagIds)
{
    if (ids.empty())
        return;
    // The first id decides the type for the whole list, so a mixed list is reported as the type of
    // its first item.
    auto const itemType = static_cast<ItemType>(GetDataType(ids.front()));
    int const added = m_impl->dataSource->AddTags(ids, tagIds);
    RefreshIfNewAlbumAmong(ids);
    EmitDataUpdated(CheckStateReason::AddedToTag, ids);
    StatParams parameters{{Crestal::IStatisticsEventHandler::KEY_TAGS_COUNT, std::to_string(tagIds.size())}};
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_TAG_TO_ITEM,
                   UpdateStat(itemType, UpdateStat(mode, ids.size(), std::move(parameters))));
    // Nothing added means no notification, though the update signal and the statistics have
    // already gone out.
    if (added != 0)
        ShowNotification(NotificationType::AddedToTags, itemType, m_impl->dataSource->GetData(ids.front()).name,
                         static_cast<unsigned long>(added));
}

void ControllerBrisken::AddDataToTag(LaunchMode mode, QString const& tagId, std::vector<QString> const& ids)
{
    // An empty list returns early from this call, but SelectItems still runs and emits the
    // selected count.
    OnAddDataToTag(mode, ids, {tagId});
    SelectItems(ids, false);
}

int ControllerBrisken::RemoveTagsFromData(LaunchMode mode, std::vector<QString> const& ids,
                                          std::vector<QString> const& tagIds)
{
    if (ids.empty())
        return 0;
    int const removed = m_impl->dataSource->RemoveTagsFromData(ids, tagIds);
    EmitDataUpdated(CheckStateReason::RemovedFromTag, ids);
    auto const itemType = static_cast<ItemType>(GetDataType(ids.front()));
    StatParams parameters{{Crestal::IStatisticsEventHandler::KEY_TAGS_COUNT, std::to_string(tagIds.size())}};
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_REMOVE_TAG_FROM_ITEM,
                   UpdateStat(itemType, UpdateStat(mode, ids.size(), std::move(parameters))));
    if (removed != 0)
        ShowNotification(NotificationType::RemovedFromTags, itemType, m_impl->dataSource->GetData(ids.front()).name,
                         static_cast<unsigned long>(removed));
    return removed;
}

bool ControllerBrisken::IsAnyItemsTagged(std::vector<QString> const& ids) const
{
    // An empty list stands for the current selection, not for "no items".
    return m_impl->dataSource->CheckTagged(ids.empty() ? GetSelectedIds() : ids);
}

void ControllerBrisken::OnCheckContainsTags(bool& result, std::vector<QString> const& ids)
{
    result = IsAnyItemsTagged(ids);
}

void ControllerBrisken::OnCheckContainsTags(bool& result)
{
    result = IsAnyItemsTagged(GetSelectedIds());
}

} // namespace Kelvor::Brisken
