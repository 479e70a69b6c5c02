#pragma once

#include "DataSourceFixture.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBaseSpecial.h"
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceSource.h"
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceSource.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewSource.h"
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchSource.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataSource.h"

#include "Velmora/Exception.h"

namespace Kelvor::Brisken::Test {

// The handler of the fixture that also keeps what the thumbnail source reported as stored.
class PreviewRecordingHandler : public RecordingHandler {
public:
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const& items) override { cached.push_back(items); }

    std::vector<std::vector<std::pair<QString, ioPath>>> cached;
};

// A migrated catalogue with the routing data source over the catalogue source and the five
// feature sources. GeneratedGeo() switches from the two-place geo database to the generated one.
class FeatureSourcesFixture : public DataSourceFixture {
protected:
    virtual bool GeneratedGeo() const { return false; }

    void SetUp() override
    {
        if (!GeneratedGeo()) {
            DataSourceFixture::SetUp();
        } else {
            CatalogueTest::SetUp();
            CopyGeneratedGeoDatabase();
            connection = OpenCatalogue();
            ASSERT_NE(DatabaseArtifact::Migrate(*connection), MigrationResult::TooBigVersion);
            source = MetaDataSource::Create(connection, handler);
        }
        features = MakeRoutingSource();
    }

    void TearDown() override
    {
        features.reset();
        DataSourceFixture::TearDown();
    }

    std::unique_ptr<IDataSource> MakeRoutingSource()
    {
        MetaDataSource::Sources sources;
        sources.emplace_back(DataSourceType::Catalogue,
                             DataSourceDataBaseSpecial::Create(DataBaseImpl::Create(connection, handler), handler));
        sources.emplace_back(DataSourceType::Faces, FaceSource::Create(FaceBaseImpl::Create(connection)));
        sources.emplace_back(DataSourceType::Places, PlaceSource::Create(PlaceImpl::Create(connection)));
        sources.emplace_back(DataSourceType::Previews,
                             PreviewSource::Create(PreviewImpl::Create(connection), previewHandler));
        sources.emplace_back(DataSourceType::Search, SearchSource::Create(SearchImpl::Create(connection)));
        sources.emplace_back(DataSourceType::Similar,
                             SimilarDataSource::Create(SimilarDataImpl::Create(connection),
                                                       DataBaseImpl::Create(connection, handler)));
        return std::make_unique<MetaDataSource>(std::move(sources));
    }

    // The face tables, which the migration runner leaves out.
    void ApplyFaceStep() { DatabaseMigration::Database00000005(*connection); }

    DataModel PhotoAt(QString const& name, QDateTime const& taken, unsigned long long geoId = 0)
    {
        DataModel photo = Photo(name, geoId);
        photo.date_time = taken;
        return photo;
    }

    // A photo of that name in a folder of its own, so that photos of one name can live side by side.
    DataModel PhotoIn(QString const& folder, QString const& name, unsigned long long geoId = 0)
    {
        DataModel photo = Photo(folder + "/" + name, geoId);
        photo.name = name;
        return photo;
    }

    void AddPhotos(DataModels const& photos) { features->AddDataToParent(SystemID::AllPhotos, photos, {}); }

    PreviewRecordingHandler previewHandler;
    std::unique_ptr<IDataSource> features;
};

inline std::vector<QString> Names(DataModels const& items)
{
    std::vector<QString> names;
    for (auto const& item : items)
        names.push_back(item.name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Kelvor::Brisken::Test
