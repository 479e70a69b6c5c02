/*
 * Declares the object that source and store exchange, split into two groups of methods. The
 * overrides from IDataBaseContainer are the side through which a container's user reads the
 * request and adds answers one by one; the methods after them belong to the concrete class and let
 * the source set whole fields and collect whole results. Both groups work on the same hidden
 * fields, so a value set through one is seen at once through the other.
 */
#pragma once

#include "BriskenDataSource/DataSource/DataSourceImpl/IDataBaseContainer.h"
#include "BriskenDataSource/DataSource/ProcessQueueItem.h"

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier of one catalogue-store call: made by the source, filled, handed to the store, read back.
class DataBaseIntermediary : public IDataBaseContainer {
public:
    using AttributeMap = std::map<QString, std::vector<std::pair<DataAttributeId, QString>>>;

    DataBaseIntermediary();
    // Starts the carrier with one record for the given ids each, the usual input of operations on
    // a list of items. It is explicit so that a list of ids does not turn into a carrier
    // unnoticed.
    explicit DataBaseIntermediary(std::vector<QString> const& ids);
    ~DataBaseIntermediary() override;
    // With copying deleted and no move declared, a carrier stays where it was made and is passed
    // by reference, so the store's answers land in the object the source reads.
    DataBaseIntermediary(DataBaseIntermediary const&) = delete;
    DataBaseIntermediary& operator=(DataBaseIntermediary const&) = delete;

    void AddData(QString const& id, QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    void AddData(DataModel&& item) override;
    void ReserveData(std::size_t count) override;
    void AddAttribute(QString const& id, int attributeId, QString const& value) override;
    QString const& GetId() const override;
    ItemType GetType() const override;
    int GetSizeData() const override;
    // Returns a copy of the list for the id, or an empty list when the id has no attributes.
    std::vector<std::pair<int, QString>> GetAttributes(QString const& id) const override;
    DataAttributeId GetDataAttribute() const override;
    // Builds a new list on each call, in the order of the records; keep the result when it is
    // needed in a loop.
    std::vector<QString> GetDataIds() const override;
    QString const& GetDataId(int index) const override;
    QString const& GetDataName(int index) const override;
    ItemType GetDataType(int index) const override;
    ioPath const& GetDataPath(int index) const override;
    QDateTime const& GetDate(int index) const override;
    QDateTime const& GetImportDate() const override;
    unsigned long long GetFileSize(int index) const override;
    bool IsGeoInfoValid(int index) const override;
    unsigned long long GetGeoId(int index) const override;
    void SetDataId(int index, QString const& id) override;
    void SetAddDataResult(std::vector<AddDataResult>&& results) override;
    // The whole list; the overload with an index gives one pair and needs an index below
    // GetChildrenDataSize().
    std::vector<std::pair<QString, std::vector<QString>>> const& GetChildrenData() const override;
    std::pair<QString, std::vector<QString>> const& GetChildrenData(std::size_t index) const override;
    std::size_t GetChildrenDataSize() const override;
    void AddChildrenData(QString const& parentId, std::vector<QString>&& childIds) override;
    void AddPermutation(std::map<QString, int>&& permutation) override;
    std::map<QString, int> const& GetPermutation() const override;
    std::vector<QString> const& GetTags() const override;
    void SetTags(std::vector<QString> const& tags) override;
    bool GetArchiveMode() const override;
    QString const& GetStringValue() const override;
    void SetStringValue(QString const& value) override;
    int GetIntValue() const override;
    void SetIntValue(int value) override;
    void SetIdList(std::vector<QString>&& ids) override;
    std::vector<QString> const& GetIdList() const override;
    void EnqueueProcessData(QString const& id, int mode, ioPath const& path, unsigned long long fileSize,
                            long fileTime) override;
    std::size_t GetProcessQueueSize() const override;
    QString const& GetProcessQueueId(std::size_t index) const override;
    ioPath const& GetProcessQueuePath(std::size_t index) const override;
    int GetProcessQueueMode(std::size_t index) const override;

    // Copies the records, so the caller's list stays as it was whatever the store does to the
    // carrier.
    void SetData(std::vector<DataModel> const& data);
    // The reference follows the carrier: it shows records added later and must not outlive the
    // carrier.
    std::vector<DataModel> const& GetData() const;
    // Moves the items out, for the source's answer; the carrier is left without items.
    std::vector<DataModel> TakeData();
    void SetId(QString const& id);
    void SetType(ItemType type);
    void SetImportDate(QDateTime const& importDate);
    void SetDataAttributeId(DataAttributeId const& attribute);
    void SetDataAttributes(AttributeMap const& attributes);
    AttributeMap const& GetDataAttributeValues() const;
    void SetChildPermutation(std::map<QString, int> const& permutation);
    // Reads the same map as GetPermutation, through the concrete class.
    std::map<QString, int> const& GetChildPermutation() const;
    void SetArchiveMode(bool archiveMode);
    void SetChildrenData(std::vector<std::pair<QString, std::vector<QString>>> const& childrenData);
    std::vector<ProcessQueueItem> const& GetProcessQueue() const;
    void SetProcessQueue(std::vector<ProcessQueueItem>&& items);
    std::vector<AddDataResult> const& GetAddDataResult() const;

private:
    // Only declared here, so the field layout can change without recompiling the users of this
    // header.
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
