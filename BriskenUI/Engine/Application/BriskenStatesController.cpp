/*
 * Brings the tree and the photo grid up to date after a data change. OnDataUpdated first refreshes
 * the tree items the reason affects, then looks up the screen state to learn whether the items
 * leave the grid or may join it, and calls Remove or Refresh. Where the screen itself has to
 * change, between a grid and the empty screen, these raise a click on the current tree item
 * instead of editing the grid. OnPreviewSimpleUpdated works apart from this and filters the
 * records of a model it is given.
 */
#include "BriskenUI/Engine/Application/BriskenStatesController.h"

#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/Engine/Application/IModelsController.h"
#include "BriskenUI/Engine/Application/IPreviewIdCounter.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractListModel>
#include <QMetaType>
#include <QSet>

#include <algorithm>
#include <map>
#include <utility>

namespace Kelvor::Brisken {
namespace {

using R = CheckStateReason;
using S = BriskenState;
using Reasons = std::vector<R>;

// Per state: the changes whose items leave the screen, and those that may add to it.
std::map<S, std::pair<Reasons, Reasons>> const g_checkReasonsForState = {
    {S::ViewAllPhoto, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored, R::FilesAdded}}},
    {S::ViewAllAlbums, {{R::MovedToArchive}, {R::Restored, R::AlbumCreated, R::DeletedPermanently, R::MovedToArchive}}},
    {S::ViewAlbum, {{R::MovedToArchive, R::DeletedPermanently, R::RemovedFromAlbum}, {R::Restored, R::AddedToAlbum}}},
    {S::ViewFavorites, {{R::MovedToArchive, R::RemovedFromFavorites}, {R::Restored}}},
    {S::ViewAllPersons, {{}, {}}},
    {S::ViewPerson, {{}, {}}},
    {S::ViewAllPlaces, {{R::MovedToArchive}, {R::Restored}}},
    {S::ViewPlace, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored}}},
    {S::ViewSimilarPhotos, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored}}},
    {S::ViewTag, {{R::MovedToArchive, R::DeletedPermanently, R::RemovedFromTag}, {R::Restored, R::AddedToTag}}},
    {S::ChoosePhotoOrAlbum, {{R::MovedToArchive, R::DeletedPermanently}, {R::FilesAdded}}},
    {S::SearchPhotos, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored, R::DataWasRenamed}}},
    {S::SearchAlbums, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored, R::DataWasRenamed}}},
    {S::SearchTags, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored}}},
    {S::SearchPlaces, {{R::MovedToArchive, R::DeletedPermanently}, {R::Restored}}},
    {S::ViewArchive, {{R::Restored, R::DeletedPermanently}, {R::MovedToArchive}}},
    {S::ViewUnorderedPhoto,
     {{R::AddedToAlbum, R::AddedToTag, R::ArtifactsCopied},
      {R::MovedToArchive, R::Restored, R::FilesAdded, R::RemovedFromAlbum, R::RemovedFromTag, R::DeletedPermanently}}},
};

// Per change: the fixed tree items whose name and count it alters, in refresh order.
std::map<R, std::vector<QString const*>> const g_checkTreeUpdates = {
    {R::FilesAdded, {&SystemID::Unordered, &SystemID::AllPhotos}},
    {R::AlbumCreated, {&SystemID::AllAlbums}},
    {R::AddedToAlbum, {&SystemID::Unordered}},
    {R::AddedToTag, {&SystemID::Unordered}},
    {R::AddedToFavorites, {}},
    {R::ArtifactsCopied, {&SystemID::Unordered}},
    {R::Restored, {&SystemID::Unordered, &SystemID::AllPhotos, &SystemID::AllAlbums, &SystemID::SimilarPhotos}},
    {R::MovedToArchive, {&SystemID::Unordered, &SystemID::AllPhotos, &SystemID::AllAlbums, &SystemID::SimilarPhotos}},
    {R::RemovedFromAlbum, {&SystemID::Unordered}},
    {R::RemovedFromTag, {&SystemID::Unordered}},
    {R::RemovedFromFavorites, {}},
    {R::DeletedPermanently,
     {&SystemID::Unordered, &SystemID::AllPhotos, &SystemID::AllAlbums, &SystemID::SimilarPhotos}},
    {R::DataWasRenamed, {}},
};

bool Contains(Reasons const& reasons, R reason)
{
    return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}

// RemovedFromAlbum is not among them: it must not lead UpdateTree to the tag branch, so
// OnPreviewSimpleUpdated tests for it separately.
bool IsRemovalOfItems(R reason)
{
    return reason == R::Restored || reason == R::MovedToArchive || reason == R::DeletedPermanently;
}

int constexpr TAG_DATA_TYPE = 1;
// Both roles are used with an invalid index, as they concern the whole list and not one row: the
// first reads the records, the second replaces them.
int constexpr ROLE_RECORDS = 263;
int constexpr ROLE_SET_RECORDS = 265;

// The film strip hands out a pointer to its own records, under the pointer's meta-type name.
DataModels const* RecordsOf(QAbstractListModel const& model)
{
    QVariant const value = model.data(QModelIndex(), ROLE_RECORDS);
    int const type = QMetaType::type("Kelvor::Brisken::DataModels*");
    // The test for UnknownType is needed: an empty variant has that type too, so with the name
    // unregistered the two would match and the cast below would read a pointer that is not there.
    if (type == QMetaType::UnknownType || value.userType() != type)
        return nullptr;
    // The variant holds a pointer, so constData points to that pointer. The records stay with the
    // model, and the result outlives the variant but not the model's list.
    return *static_cast<DataModels* const*>(value.constData());
}

} // namespace

BriskenStatesController::BriskenStatesController(IModelsController* models, IDataInfoProvider* info, QObject* parent)
    : QObject(parent), m_models(models), m_info(info)
{
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)),
                                            false);
}

BriskenStatesController::~BriskenStatesController() = default;

void BriskenStatesController::UpdateTree(CheckStateReason reason, QString const& firstId) const
{
    // Only the first id is looked at, so a batch that starts with a tag is treated as tags
    // throughout. The empty check keeps a change without ids from being looked up.
    if (IsRemovalOfItems(reason) && !firstId.isEmpty() && m_info->GetDataType(firstId) == TAG_DATA_TYPE) {
        m_models->UpdateTreeAfterDeleteTag();
        return;
    }
    auto const row = g_checkTreeUpdates.find(reason);
    if (row == g_checkTreeUpdates.end())
        return;
    for (auto const* id : row->second)
        m_models->UpdateTreeItem(*id);
}

// Raises a click on the tree item that is already current, so that the handlers choose the screen
// again.
void BriskenStatesController::ReenterTreeItem() const
{
    BriskenEvent event(BriskenEvent::TreeItemClicked,
                       {{BriskenEvent::KEY_ID, m_models->GetCurrentIDModelTree()}, {BriskenEvent::KEY_FORCE, 1}});
    // The event lives on the stack, which works because the handlers run before the emit returns.
    emit notify(event);
}

// Tells whether removing these ids would leave the grid empty. With records a, b and c in the
// grid, the ids a, b, c and d give 3 contained of 3, hence true; a and b alone are fewer than 3
// and give false at once.
bool BriskenStatesController::HoldsOnly(std::vector<QString> const& ids) const
{
    QSet<QString> idSet;
    idSet.reserve(static_cast<int>(ids.size()));
    for (auto const& id : ids)
        idSet.insert(id);
    // Fewer distinct ids than the grid holds cannot be all of it, whichever of them it holds: the grid
    // is not read through. Otherwise it holds no more records than there are ids.
    int const count = m_models->CountOfElementsInCurrentModelPreview();
    if (idSet.size() < count)
        return false;
    int contained = 0;
    // An optional interface of the models object: where present, one call counts the whole set;
    // otherwise each id is asked for singly.
    if (auto* counter = dynamic_cast<IPreviewIdCounter*>(m_models)) {
        contained = counter->CountContainedInCurrentModelPreview(idSet);
    } else {
        for (auto const& id : ids)
            contained += m_models->ContainsInCurrentModelPreview(id);
    }
    return contained == count;
}

// Takes the ids off the grid, or re-enters the tree item when the screen cannot stay as it is.
void BriskenStatesController::Remove(BriskenState state, std::vector<QString> const& ids) const
{
    QString const& shown = m_models->GetCurrentIDModelPreview();
    // The album, tag or other item whose content is on screen is itself among the ids, so there is
    // no grid left to edit.
    if (std::find(ids.begin(), ids.end(), shown) != ids.end()) {
        ReenterTreeItem();
        return;
    }
    // The grid is edited in place unless it would end up empty and the tree item counts zero as
    // well. If all 3 records shown go but the tree item still counts 5, the rows are just deleted.
    // HoldsOnly comes late because it may ask for every id.
    if (state == S::EmptyState || !NeedsEmptyState(state) || !HoldsOnly(ids) ||
        m_info->GetDataCountElement(m_models->GetCurrentIDModelTree()) != 0) {
        m_models->DeleteItemsFromPreviewModel(ids);
        return;
    }
    ReenterTreeItem();
}

// Handles items that may have joined the screen. Re-entering serves both directions: a grid whose
// tree item counts zero gives way to the empty screen, and the empty screen gives way to the grid
// once the count is above zero.
void BriskenStatesController::Refresh(BriskenState state) const
{
    if (NeedsEmptyState(state)) {
        if (m_info->GetDataCountElement(m_models->GetCurrentIDModelTree()) == 0) {
            ReenterTreeItem();
            return;
        }
        m_models->UpdatePreviewModel();
        return;
    }
    if (state == S::EmptyState && m_info->GetDataCountElement(m_models->GetCurrentIDModelTree()) > 0) {
        ReenterTreeItem();
        return;
    }
    // Left for states without an empty screen, and for EmptyState while its tree item still counts
    // zero.
    m_models->UpdatePreviewModel();
}

void BriskenStatesController::OnDataUpdated(CheckStateReason reason, BriskenState state, BriskenState emptyState,
                                            std::vector<QString> const& ids) const
{
    // Comes before the lookup, so the tree is updated even when the state has no row and the grid
    // stays untouched.
    UpdateTree(reason, ids.empty() ? QString() : ids.front());
    // EmptyState has no row of its own, so the state it stands in for supplies the rules. Remove
    // and Refresh still get the real state, since they treat EmptyState differently.
    S const lookUp = state == S::EmptyState ? emptyState : state;
    auto const row = g_checkReasonsForState.find(lookUp);
    if (row == g_checkReasonsForState.end())
        return;
    auto const& [removal, refresh] = row->second;
    // Removal is tested first and wins when a reason is in both lists, as MovedToArchive is for
    // ViewAllAlbums. The same reason can differ by screen: AddedToAlbum removes items from
    // ViewUnorderedPhoto but refreshes ViewAlbum.
    if (Contains(removal, reason)) {
        Remove(state, ids);
        // Sent after the grid was handled, and not at all for a reason that is in neither list.
        emit dataCountChanged();
        return;
    }
    if (!Contains(refresh, reason))
        return;
    Refresh(state);
    emit dataCountChanged();
}

// Works on the given model alone; the two states are ignored, and neither the tree nor the main
// grid is touched.
void BriskenStatesController::OnPreviewSimpleUpdated(QAbstractListModel* model, CheckStateReason reason, BriskenState,
                                                     BriskenState, std::vector<QString> const& ids)
{
    if (!model || (!IsRemovalOfItems(reason) && reason != R::RemovedFromAlbum))
        return;
    auto const* records = RecordsOf(*model);
    if (!records)
        return;
    QSet<QString> idSet;
    for (auto const& id : ids)
        idSet.insert(id);
    // The model's own records are read-only here, so the survivors are copied to a new list in
    // their old order.
    DataModels kept;
    kept.reserve(records->size());
    for (auto const& record : *records) {
        if (!idSet.contains(record.id))
            kept.push_back(record);
    }
    // Replaces the whole list. The records pointer leads into the model and must not be used after
    // this call.
    model->setData(QModelIndex(), QVariant::fromValue(kept), ROLE_SET_RECORDS);
}

} // namespace Kelvor::Brisken
