#pragma once

#include "BriskenDataSource/DataSource/DataSourceImpl/IDataBaseContainer.h"
#include "BriskenDataSource/DataSource/IDataSourceCheckHandler.h"
#include "BriskenDataSource/DataSource/ProcessQueueItem.h"
#include "BriskenDataSource/DataSource/SectionPage.h"
#include "BriskenDataSource/DatabaseUser.h"

#include "BriskenInt/DeletedStatus.h"

#include "DataBase/IDataBaseConnection.h"

#include "Velmora/ioPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kelvor::Brisken {

// The main catalogue store: items, their tree, attributes, tags, constants, the analysis queue and
// the clean-up runs. Each operation reads its arguments from the carrier and leaves its results there.
// A failing write is logged with its label and passed on to the caller as the exception.
class DataBaseImpl : public DatabaseUser {
public:
    static std::unique_ptr<DataBaseImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection,
                                                IDataSourceCheckHandler const& checkHandler);
    DataBaseImpl(SP<Ambrel::IDataBaseConnection> const& connection, IDataSourceCheckHandler const& checkHandler);
    ~DataBaseImpl() override;

    // DataBaseImplAdd.cpp: adding items and links.
    void AddDataToParent(IDataBaseContainer& container) const;
    void AddChildren(IDataBaseContainer& container) const;
    int GetMaxChildNumber(QString const& parentId) const;

    // DataBaseImpl.cpp: item reads and the two row readers.
    void GetData(IDataBaseContainer& container) const;
    void GetData(IDataBaseContainer& container, QString const& id, QString const& statement) const;
    void GetData(IDataBaseContainer& container, Ambrel::QueryParameters const& parameters,
                 Ambrel::ISQLReader& reader) const;
    void GetShortData(IDataBaseContainer& container, Ambrel::QueryParameters const& parameters,
                      Ambrel::ISQLReader& reader) const;
    void GetShortData(IDataBaseContainer& container, Ambrel::QueryParameters const& parameters,
                      QString const& statement) const;
    // The same for a statement that gives the geo id but no place names: these are read once per place.
    void GetShortDataWithPlaces(IDataBaseContainer& container, Ambrel::QueryParameters const& parameters,
                                QString const& statement) const;
    void GetDataModels(IDataBaseContainer& container) const;
    void GetDataLocalized(IDataBaseContainer& container) const;
    void GetDataByPath(IDataBaseContainer& container) const;
    void GetParentData(IDataBaseContainer& container) const;
    void GetType(IDataBaseContainer& container) const;
    void GetDataAttribute(IDataBaseContainer& container) const;
    void GetLastImportedNonAlbumedPhoto(IDataBaseContainer& container) const;

    // DataBaseImpl.cpp: child queries and counts.
    void HasChildren(IDataBaseContainer& container) const;
    void IsChildrenOf(IDataBaseContainer& container) const;
    void GetChildData(IDataBaseContainer& container) const;
    void GetChildrenByNames(IDataBaseContainer& container) const;
    void GetChildrenLocalized(IDataBaseContainer& container) const;
    void GetChildDataPaths(IDataBaseContainer& container) const;
    // The int value is the most children to choose.
    void GetChildDataPathsSample(IDataBaseContainer& container) const;
    void GetChildDataAttributes(IDataBaseContainer& container) const;
    void GetChildDataWithGeo(IDataBaseContainer& container) const;
    void GetChildrenTyped(IDataBaseContainer& container) const;
    void GetChildDataWithGeoUnordered(IDataBaseContainer& container) const;
    // A page of a folder's members in the page order (SectionPageReader).
    SectionPage GetChildrenPage(QString const& id, bool archive, QString const& before, int size,
                                SectionPageOrder const& order) const;
    void GetChildrenCount(IDataBaseContainer& container) const;
    void GetUnorderedCount(IDataBaseContainer& container) const;
    void GetArchiveCount(IDataBaseContainer& container) const;
    // A text that changes whenever a row of the catalogue changes, on this connection or another.
    void GetChangeStamp(IDataBaseContainer& container) const;
    // The statement of the unordered count and its parameters, so that its engine time can be
    // measured apart from the store.
    static QString UnorderedCountStatement();
    static Ambrel::QueryParameters UnorderedParameters();
    // The condition on an item `d` of the photos in no album, with UnorderedParameters.
    static QString UnorderedCondition();

    // DataBaseImplArchive.cpp: deletion states.
    void DeleteData(IDataBaseContainer& container) const;
    void DeleteDataPermanently(IDataBaseContainer& container) const;
    void RestoreData(IDataBaseContainer& container) const;
    void SetDeletedStatus(IDataBaseContainer& container, DeletedStatus status) const;

    // DataBaseImplAttributes.cpp: item and attribute updates.
    void UpdateData(IDataBaseContainer& container) const;
    void UpdateDataAttributes(IDataBaseContainer& container) const;

    // DataBaseImplAttributes.cpp: tree edits.
    void RemoveChildren(IDataBaseContainer& container) const;
    void GetChildPermutation(IDataBaseContainer& container) const;
    void UpdateChildPermutation(IDataBaseContainer& container) const;
    void CopyParents(IDataBaseContainer& container) const;

    // DataBaseImplAttributes.cpp: names and places.
    void GetNameUnlocalized(IDataBaseContainer& container) const;
    void UpdateDataName(IDataBaseContainer const& container) const;
    void EraseGPSInfo(IDataBaseContainer const& container) const;

    // DataBaseImplTags.cpp: tags.
    void CheckTagged(IDataBaseContainer& container) const;
    void GetTags(IDataBaseContainer& container) const;
    void AddTags(IDataBaseContainer& container) const;
    void RemoveTagsFromData(IDataBaseContainer& container) const;

    // DataBaseImplQueue.cpp: the analysis queue.
    void GetProcessQueue(IDataBaseContainer& container) const;
    std::vector<ProcessQueueItem> GetProcessQueueAfter(std::int64_t position, int count) const;
    void GetProcessed(IDataBaseContainer& container) const;
    void EnqueueProcess(IDataBaseContainer const& container) const;
    void SetQueueProcessed(IDataBaseContainer const& container) const;

    // DataBaseImpl.cpp: constants and clean-up.
    void GetConstant(IDataBaseContainer& container) const;
    void SetConstant(IDataBaseContainer& container) const;
    void CleanupOnExit() const;
    void CleanupOnStart() const;

private:
    // DataBaseImpl.cpp
    std::optional<int> KeptCount(QString const& id) const;
    void ReserveLiveMembers(IDataBaseContainer& container) const;
    void ReadIds(char const* label, QString const& statement, std::vector<QString> const& ids, QString const& parentId,
                 std::vector<QString>& result, bool firstRowOnly) const;
    std::vector<ioPath> GetPhotoFolders() const;
    bool IsCataloguedPath(ioPath const& path) const;
    void SweepEditLeftovers() const;

    // DataBaseImplAdd.cpp
    struct PathCheck;
    class PathTable;
    PathCheck CheckPaths(PathTable const& paths, Ambrel::ISQLTransaction& transaction, bool purgeTombstones) const;
    PathCheck CheckPathsBeforeAdd(PathTable const& paths) const;
    // Makes the table of the items' paths, which the add then checks again.
    bool ConfirmAdd(IDataBaseContainer const& container, std::vector<bool> const& skipped,
                    std::optional<PathTable>& paths, char const* label) const;
    void AddDataInChunks(IDataBaseContainer& container, std::vector<bool> const& skipped, PathTable const* paths,
                         char const* label) const;
    std::vector<QString> RemoveAddedRows(std::vector<QString> const& ids, std::vector<QString> const& folders,
                                         char const* label) const;

    IDataSourceCheckHandler const& m_checkHandler;
};

} // namespace Kelvor::Brisken
