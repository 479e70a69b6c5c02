/*
 * Creates albums, puts items into them and removes photos left over from album creation. A single
 * album is written in one transaction that covers its head, attributes and children, and a
 * standard exception ends in a message box instead of reaching the caller. A batch of albums is
 * collected first and then written as one set of heads and one set of links. Items put into an
 * album get a mark, and the removal of left-over photos reads that mark to decide which ones stay.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Velmora/Exception.h"

#include <QToolTip>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

constexpr DataAttributeId ImportedForAlbumAttribute = 5;
constexpr int RefusalTipMs = 3000;
// Must stay the text of the number that DeleteDataAddedInAlbumCreationMode compares with. If the
// two differ, photos that were put into an album are deleted there as left over.
QString const PutIntoAlbum = QStringLiteral("2");

} // namespace

bool ControllerBrisken::CheckContainsByName(QString const& parentId, std::vector<QString> const& names,
                                            ItemType type) const
{
    return !m_impl->dataSource->GetChildrenByNames(parentId, names, type).empty();
}

void ControllerBrisken::OnCheckContainsAlbumsByNames(bool& answer, std::vector<QString> const& names,
                                                     QPoint const& point)
{
    // The answer is for the whole list: one taken name is enough to make it true, and an empty
    // result from the lookup means that all names are free.
    answer = CheckContainsByName(SystemID::AllAlbums, names, ItemType::Album);
    if (answer)
        QToolTip::showText(point, tr("Can't create album, there are albums with same name!"), nullptr, QRect(),
                           RefusalTipMs);
}

void ControllerBrisken::CreateNewAlbum(LaunchMode mode, Album const& album) const
{
    auto const& head = album.GetHead();
    auto const children = album.GetChildrenData().second;
    std::string result = Crestal::IStatisticsEventHandler::VAL_RESULT_SUCCESS;
    try {
        // The transaction lives only inside the try block. When something throws, it is destroyed
        // uncommitted before the handler runs, so the undo clean-up and the message box come after
        // its end.
        auto transaction = m_impl->dataSource->Start("Create new album");
        // The head goes in before its children, because AddDataToAlbum links them to an album id
        // that must already exist.
        m_impl->dataSource->AddDataToParent(SystemID::AllAlbums, head, album.GetAttributesData().second);
        if (!children.empty())
            AddDataToAlbum(mode, head.id, children, false);
        transaction->Commit();
    } catch (std::exception const& e) {
        LOG(ERROR) << "Create new album failed: " << DescriptionOrDefault(e);
        result = Crestal::IStatisticsEventHandler::VAL_RESULT_FAILURE;
        // The add was recorded while the transaction was open; it never happened.
        m_impl->undo->Cleanup({head.id});
        ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Warning, tr("Attention"),
                                                tr("The album \"%1\" could not be created.").arg(head.name),
                                                QMessageBox::Ok);
    }
    // Also after a failure: the screens read the albums again and show what the catalogue holds.
    EmitDataUpdated(CheckStateReason::AlbumCreated, {head.id});
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_NEW_ALBUM,
                   UpdateStat(mode, {{Crestal::IStatisticsEventHandler::KEY_RESULT, result}}));
}

void ControllerBrisken::AddDataToAlbum(LaunchMode mode, QString const& albumId, std::vector<QString> const& ids,
                                       bool select) const
{
    if (ids.empty())
        return;
    auto& source = *m_impl->dataSource;
    IDataSource::AttributeMap marks;
    for (auto const& id : ids)
        marks[id] = {{ImportedForAlbumAttribute, PutIntoAlbum}};
    source.SetDataAttributes(marks, false);
    auto const added = source.AddChildrenToParents({{albumId, ids}});
    // When the source reports no added links, the update names all requested ids, while the
    // statistics below count 0. With three ids and an empty report, three items are refreshed and
    // 0 is sent.
    EmitDataUpdated(CheckStateReason::AddedToAlbum, added.empty() ? ids : added.front().second);
    if (select)
        SelectItems(ids, false);
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_ADD_PHOTO_TO_ALBUM,
                   UpdateStat(mode, added.empty() ? 0 : added.front().second.size(), {}));
}

void ControllerBrisken::CreateNewAlbums(std::vector<Album>&& albums) const
{
    if (albums.empty())
        return;
    auto& source = *m_impl->dataSource;
    auto transaction = source.Start("Create albums");
    IDataSource::AttributeMap attributes;
    DataModels heads;
    IDataSource::ChildrenList links;
    for (auto const& album : albums) {
        attributes.insert(album.GetAttributesData());
        heads.push_back(album.GetHead());
        links.push_back(album.GetChildrenData());
    }
    // All heads are written before any link, so each link finds its album in place.
    source.AddDataToParent(SystemID::AllAlbums, heads, attributes);
    source.AddChildrenToParents(links);
    EmitDataUpdated(CheckStateReason::AlbumCreated, DataModel::ToIds(heads));
    transaction->Commit();
}

void ControllerBrisken::DeleteDataAddedInAlbumCreationMode()
{
    std::vector<QString> leftOver;
    for (auto const& [id, values] :
         m_impl->dataSource->GetChildDataAttributes(SystemID::AllPhotos, ImportedForAlbumAttribute, false)) {
        // Keeps only photos whose first value reads as 2. A value of "1", an empty value list and
        // text that is no number (toInt gives 0) all count as left over.
        if (values.empty() || values.front().second.toInt() != 2)
            leftOver.push_back(id);
    }
    // No write when there is nothing to remove: a write at the start would wait for the catalogue's check.
    if (leftOver.empty())
        return;
    m_impl->dataSource->DeleteDataPermanently(leftOver);
    m_impl->undo->Cleanup(leftOver);
}

void ControllerBrisken::OnUpdateNewAlbumState(std::vector<QString> const& ids)
{
    RefreshIfNewAlbumAmong(ids);
}

} // namespace Kelvor::Brisken
