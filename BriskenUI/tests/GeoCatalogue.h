#pragma once

#include "AcceptingSourceHandler.h"

#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "Nervil/GeoManager.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Brisken::Test {

// A new catalogue in a temporary data folder, opened as the program opens it (the generated geo
// database attached), with its routing data source and the geo manager on the same connection.
class GeoCatalogue {
public:
    GeoCatalogue()
    {
        EXPECT_TRUE(QFileInfo::exists(TestSupport::GeneratedGeoDatabase()));
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        qputenv("BRISKEN_DATA_DIR", m_dir.File("data").toUtf8());
        connection = CreateDBConnection();
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
        geoManager = Ambrel::Geo::GeoManager::Create(connection);
        source = MetaDataSource::Create(connection, m_handler);
    }

    QString PhotoFolder() const { return m_dir.File("photos"); }

    SP<Ambrel::IDataBaseConnection> connection;
    SP<Ambrel::IGeoManager> geoManager;
    std::unique_ptr<IDataSource> source;

private:
    TestSupport::TempDir m_dir;
    AcceptingSourceHandler m_handler;
};

// Photos written by the test: a JPEG with the given EXIF entries, or bytes that are no image.
class PhotoFolder {
public:
    QString Photo(QString const& name, std::vector<std::tuple<std::string, std::string, std::string>> const& exif,
                  int width = 64)
    {
        auto const path = m_dir.File(name);
        TestSupport::WriteImage(TestSupport::QuadrantImage(width, 48), path);
        if (!exif.empty())
            TestSupport::WriteExif(path, exif);
        return path;
    }

    QString Corrupt(QString const& name)
    {
        auto const path = m_dir.File(name);
        TestSupport::WriteAll(path, "this is no image at all");
        return path;
    }

private:
    TestSupport::TempDir m_dir;
};

// Paris, as EXIF writes it.
inline std::vector<std::tuple<std::string, std::string, std::string>> ParisGps()
{
    return {{"GPSInfo", "GPSLatitude", "48/1 51/1 24/1"},
            {"GPSInfo", "GPSLatitudeRef", "N"},
            {"GPSInfo", "GPSLongitude", "2/1 21/1 8/1"},
            {"GPSInfo", "GPSLongitudeRef", "E"}};
}

} // namespace Kelvor::Brisken::Test
