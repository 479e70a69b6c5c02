/*
 * Declares the catalogue-backed data source, which keeps just two things: the store it owns and
 * the handler it reports additions to. Requests come in as ids, records or maps, go to the store,
 * and come back as plain values, so no caller sees the object used to carry them. No answer is
 * cached between calls. Derived classes can reach the store directly and share the check for a
 * missing record.
 */
#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/IDataSourceEventHandler.h"

#include <memory>

namespace Kelvor::Brisken {

// Declared and not included, so users of this header do not depend on the store's own headers. The
// members that create or destroy the store are defined in the source file for this reason.
class DataBaseImpl;
class DataBaseIntermediary;

// The source of the catalogue tree: every own operation of IDataSource becomes one call of the
// catalogue store through a fresh carrier; also transactions and item icons.
class DataSourceDataBase : public DataSourceBase {
public:
    // The store must not be null, as the operations use it without a test.
    DataSourceDataBase(std::unique_ptr<DataBaseImpl>&& store, IDataSourceEventHandler& handler);
    ~DataSourceDataBase() override;

    // Several operations can be grouped by holding the returned transaction while they run.
    std::unique_ptr<Ambrel::ISQLTransaction> Start(std::string const& name) override;

    // Returns the ids of the items that were added or restored, so the list can be shorter than
    // the input and must not be matched to it by position.
    IdList AddDataToParent(QString const& parentId, DataModels const& items, AttributeMap const& attributes) override;
    void AddDataToParent(QString const& parentId, DataModel const& item, Attributes const& attributes) override;
    // Returns the pairs the store reported in answer, not the links that were passed in.
    ChildrenList AddChildrenToParents(ChildrenList const& links) override;
    bool HasChildren(QString const& id) const override;
    IdList IsChildrenOf(QString const& id, IdList&& ids) const override;
    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    DataModels GetChildDataPathsSample(QString const& id, int count) const override;
    DataModels GetChildrenByNames(QString const& id, std::vector<QString> const& names, ItemType type) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    // Works in steps of at most one page: before and size describe the page, and the order is
    // given with each call, since no paging state is kept here.
    std::optional<SectionPage> GetChildrenPage(QString const& id, bool archive, QString const& before, int size,
                                               SectionPageOrder const& order) const override;
    DataModels GetChildrenTyped(QString const& id, ItemType type) const override;
    QString GetDataAttribute(QString const& id, DataAttributeId const& attribute) const override;
    AttributeMap GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                        bool archive) const override;
    DataModel GetData(QString const& id) const override;
    // Consumes the list of ids, which is moved into the request; pass a copy if it is needed
    // later.
    DataModels GetData(IdList&& ids) const override;
    DataModels GetDataByPath(DataModels const& items) const override;
    DataModel GetParentData(QString const& id) const override;
    DataModels GetLastImportedNonAlbumedPhoto(QDateTime const& importTime) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;
    void DeleteData(IdList const& ids) override;
    void DeleteDataPermanently(IdList const& ids) override;
    void RestoreData(IdList const& ids) override;
    // Const in this interface does not mean read-only: this and several methods below change the
    // catalogue through the store, while the members of this object stay the same.
    void UpdateData(DataModels const& items) const override;
    void SetDataAttributes(AttributeMap const& attributes, bool insert) const override;
    IdList RemoveChildren(QString const& parentId, IdList const& ids) const override;
    void SetLocale(std::string const& locale) override;
    void CleanupOnExit() const override;
    void CleanupOnStart() const override;
    Permutation GetChildPermutation(QString const& id) const override;
    void UpdateChildPermutation(QString const& id, Permutation const& positions) const override;
    QString GetNameUnlocalized(QString const& name) const override;
    int RemoveTagsFromData(IdList const& ids, IdList const& tags) const override;
    void UdpateDataName(std::vector<std::pair<QString, QString>> const& idNames) const override;
    void EraseGPSInfo(std::vector<ioPath> const& paths) const override;
    // Gives one answer for the whole list, not one per item.
    bool CheckTagged(IdList const& ids) const override;
    int AddTags(IdList const& ids, IdList const& tags) const override;
    IdList GetTags(IdList const& ids) const override;
    QString GetConstant(QString const& key) const override;
    void SetConstant(QString const& key, QString const& value) override;
    void CopyParents(QString const& id, DataModels const& items) override;
    std::vector<ProcessQueueItem> GetProcessQueue(int count) const override;
    // The position is 64 bits wide and must not be narrowed to int on the way, unlike the count.
    std::vector<ProcessQueueItem> GetProcessQueueAfter(std::int64_t position, int count) const override;
    std::vector<ProcessQueueItem> GetProcessed(IdList&& ids) const override;
    void EnqueueProcess(std::vector<ProcessQueueItem>&& items) const override;
    void SetQueueProcessed(std::vector<ProcessQueueItem>&& items) const override;

    // Loads the image anew on each call; a caller that draws often should keep the result.
    QPixmap GetIcon(QString const& id, StyleType style) const override;
    QString GetIconPath(QString const& id) const override;

protected:
    // Gives derived classes the store without giving up ownership; the reference is valid as long
    // as this object lives.
    DataBaseImpl& Store() const;
    // The first record of the carrier, or DataSourceNoDataException naming the id.
    static DataModel FirstOrThrow(DataBaseIntermediary const& carrier, QString const& id);

private:
    // The ids the carrier's add stored, told to the handler.
    IdList Added(QString const& parentId, DataBaseIntermediary const& carrier);

    // Destroyed with this object, so transactions from Start should be finished before that.
    std::unique_ptr<DataBaseImpl> m_store;
    // Not owned. Being a reference, it cannot be null or be replaced later.
    IDataSourceEventHandler& m_handler;
};

} // namespace Kelvor::Brisken
