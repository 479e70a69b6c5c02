/*
 * Declares a carrier with two faces. The overrides form the interface of the base container, with
 * single entries and indexes; the methods after them are known only to users of the concrete class
 * and handle whole lists. PreviewSource sets the input through the latter, passes the carrier to
 * the store, and reads the result back from the same object.
 */
#pragma once

#include "BriskenDataSource/DataSource/PreviewSourceImpl/FacePreviewCacheData.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/IPreviewBaseContainer.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewCacheData.h"

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier the thumbnail source fills for one call of the thumbnail store.
class PreviewIntermediary : public IPreviewBaseContainer {
public:
    using ChildrenData = std::vector<std::pair<QString, std::vector<QString>>>;

    PreviewIntermediary();
    // A carrier whose items are the ids, only the id of each set.
    explicit PreviewIntermediary(std::vector<QString> const& ids);
    // Has to be defined in the source file, since Impl is only declared here.
    ~PreviewIntermediary() override;
    // Deleting the copies also leaves the class without move operations, so a carrier is handed on
    // by reference.
    PreviewIntermediary(PreviewIntermediary const&) = delete;
    PreviewIntermediary& operator=(PreviewIntermediary const&) = delete;

    void AddData(QString const& id, QString const& name, int type, ioPath const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    QString const& GetId() const override;
    QString const& GetDataId(int index) const override;
    ioPath const& GetDataPath(int index) const override;
    int GetSizeData() const override;
    int GetFaceId(int index) const override;
    int GetSizeFaceIds() const override;
    std::pair<QString, std::vector<QString>> const& GetChildrenData(unsigned long index) const override;
    unsigned long GetChildrenDataSize() const override;
    void AddPreviewCacheData(ioPath const& path, long fileTime, std::vector<unsigned char>&& blob) override;
    unsigned long GetPreviewCacheSize() const override;
    ioPath const& GetPreviewCachePath(unsigned long index) const override;
    long GetPreviewCacheTime(unsigned long index) const override;
    // Overloaded with a version without an index further down: this one copies a single blob, the
    // other refers to all entries with path and time.
    std::vector<unsigned char> GetPreviewCacheData(unsigned long index) const override;
    void AddFacePreviewCacheData(int faceId, std::vector<unsigned char>&& blob) override;
    unsigned long GetFacePreviewCacheSize() const override;
    int GetFacePreviewFaceId(unsigned long index) const override;
    std::vector<unsigned char> GetFacePreviewCacheData(unsigned long index) const override;

    DataModels const& GetData() const;
    // The setters replace their list and leave the others alone.
    void SetData(DataModels const& items);
    void SetId(QString const& id);
    void SetFaceIds(std::vector<int> const& faceIds);
    void SetChildrenData(ChildrenData const& entries);
    ChildrenData const& GetChildrenData() const;
    void SetPreviewCacheData(std::vector<PreviewCacheData> const& entries);
    std::vector<PreviewCacheData> const& GetPreviewCacheData() const;
    void SetFacePreviewCacheData(std::vector<FacePreviewCacheData> const& entries);
    std::vector<FacePreviewCacheData> const& GetFacePreviewCacheData() const;

private:
    struct Impl;
    // Created by the constructors and never reset, so the methods use it without a null check.
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
