#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsDataBase.h"
#include "BriskenDataSource/ApplicationSettingsSource/ApplicationSettingsImpl/ApplicationSettingsImpl.h"
#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "TestSupport/LogCapture.h"

#include <QFile>

#include <functional>

namespace Kelvor::Brisken::Test {

namespace {

// How a read is made to fail: the table it needs is renamed away, or the catalogue file is
// overwritten behind the open connection.
enum class Breakage { RenamedTable, CorruptCatalogue };

struct StoreRead {
    char const* name;
    // The table renamed away for this read.
    char const* table;
    std::function<void(IDataSource&, IUndoSource&, IApplicationSettingsSource&, DataModel const&)> read;
};

StoreRead const READS[] = {
    {"CatalogueChildrenWithPlaces", "data",
     [](IDataSource& s, auto&, auto&, auto&) { s.GetChildrenWithGeo(SystemID::AllPhotos, false); }},
    {"CatalogueUnorderedChildren", "child",
     [](IDataSource& s, auto&, auto&, auto&) { s.GetChildrenWithGeo(SystemID::Unordered, false); }},
    {"CatalogueItem", "data", [](IDataSource& s, auto&, auto&, DataModel const& p) { s.GetData(p.id); }},
    {"CatalogueType", "data", [](IDataSource& s, auto&, auto&, DataModel const& p) { s.GetType(p.id); }},
    {"CatalogueCount", "child", [](IDataSource& s, auto&, auto&, auto&) { s.GetChildrenCount(SystemID::Unordered); }},
    {"CatalogueAttributes", "data_attr",
     [](IDataSource& s, auto&, auto&, auto&) { s.GetChildDataAttributes(SystemID::AllPhotos, 7, false); }},
    {"CatalogueProcessQueue", "process_queue", [](IDataSource& s, auto&, auto&, auto&) { s.GetProcessQueue(10); }},
    {"Places", "data", [](IDataSource& s, auto&, auto&, auto&) { s.GetChildDataSimple(SystemID::Places, false); }},
    {"Thumbnails", "preview_cache",
     [](IDataSource& s, auto&, auto&, DataModel const& p) { s.GetPreviewCache({p.path}); }},
    {"Faces", "data", [](IDataSource& s, auto&, auto&, auto&) { s.GetAllFaces(); }},
    {"Search", "data", [](IDataSource& s, auto&, auto&, auto&) { s.SearchPhotos("a"); }},
    {"SimilarClusters", "similar_photo_cluster", [](IDataSource& s, auto&, auto&, auto&) { s.GetAllClusters(); }},
    {"UndoPosition", "undo_index", [](auto&, IUndoSource& u, auto&, auto&) { u.GetCurrentIndex(); }},
    {"UndoSteps", "undo_item", [](auto&, IUndoSource& u, auto&, auto&) { u.GetItems(); }},
    {"UndoImageRecords", "undo_str_image_process", [](auto&, IUndoSource& u, auto&, auto&) { u.GetStrImageProcess(); }},
    {"UndoFolders", "data_folder", [](auto&, IUndoSource& u, auto&, auto&) { u.GetAllFolders(); }},
    {"Settings", "shown_demo_names", [](auto&, auto&, IApplicationSettingsSource& a, auto&) { a.GetAllShownDemo(); }},
};

} // namespace

class StoreReadFailureTest : public FeatureSourcesFixture,
                             public ::testing::WithParamInterface<std::tuple<StoreRead, Breakage>> {
protected:
    // The damage is written into the file behind the open connection: with a write-ahead log, the
    // newest pages would still be read from the log.
    Ambrel::Sharing CatalogueSharing() const override { return Ambrel::Sharing::Single; }

    void SetUp() override
    {
        FeatureSourcesFixture::SetUp();
        ApplyFaceStep();
        undo = UndoSourceDataBase::Create(UndoBaseImpl::Create(connection));
        settings = ApplicationSettingsDataBase::Create(ApplicationSettingsImpl::Create(connection));
        photo = Photo("a.jpg", BERLIN);
        AddPhotos({photo});
    }

    void TearDown() override
    {
        settings.reset();
        undo.reset();
        FeatureSourcesFixture::TearDown();
    }

    void Break(Breakage breakage, char const* table)
    {
        if (breakage == Breakage::RenamedTable) {
            RunSql(*connection, QString("ALTER TABLE %1 RENAME TO %1_gone").arg(table));
            return;
        }
        // Every page after the first is overwritten, and the change counter in the header is moved
        // on, so that the connection cannot take its cached pages for the file's.
        QFile file(CataloguePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        ASSERT_GT(bytes.size(), 8192);
        int const pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
        for (int i = pageSize; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
        bytes[27] = static_cast<char>(bytes[27] + 1);
        file.seek(0);
        file.write(bytes);
        file.close();
    }

    std::unique_ptr<IUndoSource> undo;
    std::unique_ptr<IApplicationSettingsSource> settings;
    DataModel photo;
};

// Every store read fails one way: the caller gets the catalogue's read exception, never a shorter
// or empty answer and never a standard exception, and the store itself logs no error line.
TEST_P(StoreReadFailureTest, ReachesTheCallerAsADataSourceException)
{
    auto const& [read, breakage] = GetParam();
    read.read(*features, *undo, *settings, photo);
    Break(breakage, read.table);
    TestSupport::LogCapture log;

    try {
        read.read(*features, *undo, *settings, photo);
        ADD_FAILURE() << "the read did not fail";
    } catch (DataSourceException const& e) {
        EXPECT_FALSE(GetDescription(e).empty());
    } catch (std::exception const& e) {
        ADD_FAILURE() << "not a data-source exception: " << e.what();
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreReadFailureTest,
                         ::testing::Combine(::testing::ValuesIn(READS),
                                            ::testing::Values(Breakage::RenamedTable, Breakage::CorruptCatalogue)),
                         [](auto const& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Breakage::RenamedTable ? "RenamedTable"
                                                                                       : "CorruptCatalogue");
                         });

} // namespace Kelvor::Brisken::Test
