#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "BriskenUI/Engine/Application/DatabaseTooBigVersionException.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Crestal/CrestalException.h"

#include "DataBase/SQLiteConnection.h"

#include "SorventUtil/ResourcePath.h"

#include <QDir>
#include <QFile>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

QString const DATA_BASE_NAME = QStringLiteral("Brisken.db");
QString const GEO_DATA_BASE_PATH = QStringLiteral("GeoDatabase.db");
ioPath const MEMORY(":memory:");

void CopyGeoDatabase(ioPath const& geoPath)
{
    QDir().mkpath(geoPath.parent_path().toQString());
    ioPath const bundlePath = Sorvent::GetBundleResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::copy(bundlePath.toQString(), geoPath.toQString()))
        BOOST_THROW_EXCEPTION(AddStack(Crestal::CopyFileExceptionSorvent(bundlePath)
                                       << TagDescription("Cannot copy geo database into " + geoPath.utf8string())));
    // The shipped file may be read-only; the working copy is written by the program.
    QFile::setPermissions(geoPath.toQString(), QFile::permissions(geoPath.toQString()) | QFile::WriteOwner);
    Ambrel::SQLiteConnection::Create(geoPath, QStringLiteral("GeoDataBase"), DatabaseArtifact::CreateGeoDatabase(), {});
}

} // namespace

SP<Ambrel::IDataBaseConnection> CreateDBConnection()
{
    ioPath const geoPath = Sorvent::GetResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::exists(geoPath.toQString()))
        CopyGeoDatabase(geoPath);

    ioPath const cataloguePath = Sorvent::GetResourcePath(DATA_BASE_NAME);
    LOG(INFO) << "Database path: " << cataloguePath.utf8string();
    auto connection =
        Ambrel::SQLiteConnection::Create(cataloguePath, QStringLiteral("BriskenDataBase"),
                                         DatabaseArtifact::CreateBriskenDatabase(),
                                         {{geoPath, QStringLiteral("geo")}, {MEMORY, QStringLiteral("tmp")}});
    if (DatabaseArtifact::Migrate(*connection) == MigrationResult::TooBigVersion)
        BOOST_THROW_EXCEPTION(AddStack(
            DatabaseTooBigVersionException()
            << TagDescription("Too big database version. Are you trying to use the old version of the application?")));
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    return connection;
}

} // namespace Kelvor::Brisken
