#pragma once

#include "BriskenDataSource/DataSource/IFaceSource.h"
#include "BriskenDataSource/DataSource/IIconSource.h"
#include "BriskenDataSource/DataSource/IPreviewSource.h"
#include "BriskenDataSource/DataSource/ISearchSource.h"
#include "BriskenDataSource/DataSource/ProcessQueueItem.h"
#include "BriskenDataSource/DataSource/SectionPage.h"
#include "BriskenInt/ISimilarDataSource.h"

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"
#include "BriskenInt/ITransactionManager.h"
#include "BriskenInt/ItemType.h"

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The whole catalogue as the user interface reaches it: the item tree with its attributes, tags,
// constants and analysis queue, and through the bases faces, thumbnails, search, icons, similar
// photos and transactions.
class IDataSource : public IFaceSource,
                    public IPreviewSource,
                    public ISearchSource,
                    public IIconSource,
                    public ISimilarDataSource,
                    public ITransactionManager {
public:
    using IdList = std::vector<QString>;
    using Attributes = std::vector<std::pair<DataAttributeId, QString>>;
    using AttributeMap = std::map<QString, Attributes>;
    using ChildrenList = std::vector<std::pair<QString, IdList>>;
    using Permutation = std::map<QString, int>;

    ~IDataSource() override = default;

    virtual IdList AddDataToParent(QString const& parentId, DataModels const& items,
                                   AttributeMap const& attributes) = 0;
    virtual void AddDataToParent(QString const& parentId, DataModel const& item, Attributes const& attributes) = 0;
    virtual ChildrenList AddChildrenToParents(ChildrenList const& links) = 0;
    virtual bool HasChildren(QString const& id) const = 0;
    virtual IdList IsChildrenOf(QString const& id, IdList&& ids) const = 0;
    virtual DataModels GetChildDataSimple(QString const& id, bool archive) const = 0;
    virtual DataModels GetChildDataPaths(QString const& id, bool archive) const = 0;
    // At most `count` of the live children's ids and paths, chosen at random; every child when the
    // source cannot choose.
    virtual DataModels GetChildDataPathsSample(QString const& id, int /*count*/) const
    {
        return GetChildDataPaths(id, false);
    }
    virtual DataModels GetChildrenByNames(QString const& id, std::vector<QString> const& names,
                                          ItemType type) const = 0;
    virtual DataModels GetChildrenWithGeo(QString const& id, bool archive) const = 0;
    virtual DataModels GetChildrenTyped(QString const& id, ItemType type) const = 0;
    // The members of a folder (with places, as GetChildrenWithGeo) page by page in the page order
    // (by default newest day first): the page past the key `before` (from the first when it is null)
    // with at least `size` photos, cut at whole keys; `size` 0 reads all that is left. Nothing when
    // the source cannot.
    virtual std::optional<SectionPage> GetChildrenPage(QString const& /*id*/, bool /*archive*/,
                                                       QString const& /*before*/, int /*size*/,
                                                       SectionPageOrder const& /*order*/) const
    {
        return std::nullopt;
    }
    virtual QString GetDataAttribute(QString const& id, DataAttributeId const& attribute) const = 0;
    virtual AttributeMap GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                                bool archive) const = 0;
    virtual DataModel GetData(QString const& id) const = 0;
    virtual DataModels GetData(IdList&& ids) const = 0;
    virtual DataModels GetDataByPath(DataModels const& items) const = 0;
    virtual DataModel GetParentData(QString const& id) const = 0;
    virtual DataModels GetLastImportedNonAlbumedPhoto(QDateTime const& importTime) const = 0;
    virtual ItemType GetType(QString const& id) const = 0;
    virtual int GetChildrenCount(QString const& id) const = 0;
    virtual void DeleteData(IdList const& ids) = 0;
    virtual void DeleteDataPermanently(IdList const& ids) = 0;
    virtual void RestoreData(IdList const& ids) = 0;
    virtual void UpdateData(DataModels const& items) const = 0;
    virtual void SetDataAttributes(AttributeMap const& attributes, bool insert) const = 0;
    virtual IdList RemoveChildren(QString const& parentId, IdList const& ids) const = 0;
    virtual void SetLocale(std::string const& locale) = 0;
    virtual void CleanupOnExit() const = 0;
    virtual void CleanupOnStart() const = 0;
    virtual Permutation GetChildPermutation(QString const& id) const = 0;
    virtual void UpdateChildPermutation(QString const& id, Permutation const& positions) const = 0;
    virtual QString GetNameUnlocalized(QString const& name) const = 0;
    virtual int RemoveTagsFromData(IdList const& ids, IdList const& tags) const = 0;
    virtual void UdpateDataName(std::vector<std::pair<QString, QString>> const& idNames) const = 0;
    virtual void EraseGPSInfo(std::vector<ioPath> const& paths) const = 0;
    virtual bool CheckTagged(IdList const& ids) const = 0;
    virtual int AddTags(IdList const& ids, IdList const& tags) const = 0;
    virtual IdList GetTags(IdList const& ids) const = 0;
    virtual QString GetConstant(QString const& key) const = 0;
    virtual void SetConstant(QString const& key, QString const& value) = 0;
    virtual void CopyParents(QString const& id, DataModels const& items) = 0;
    virtual std::vector<ProcessQueueItem> GetProcessQueue(int count) const = 0;
    // Up to `count` entries of the queue, in the order of GetProcessQueue, that come after the entry
    // at `position` (0: from the first), each with its position.
    virtual std::vector<ProcessQueueItem> GetProcessQueueAfter(std::int64_t position, int count) const = 0;
    virtual std::vector<ProcessQueueItem> GetProcessed(IdList&& ids) const = 0;
    virtual void EnqueueProcess(std::vector<ProcessQueueItem>&& items) const = 0;
    virtual void SetQueueProcessed(std::vector<ProcessQueueItem>&& items) const = 0;
};

} // namespace Kelvor::Brisken
