#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "BriskenUI/Engine/Application/CatalogueOpenException.h"
#include "BriskenUI/Engine/Application/DatabaseTooBigVersionException.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Crestal/CrestalException.h"

#include "DataBase/SQLiteConnection.h"

#include "SorventUtil/ResourcePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

QString const DATA_BASE_NAME = QStringLiteral("Brisken.db");
QString const GEO_DATA_BASE_PATH = QStringLiteral("GeoDatabase.db");
ioPath const MEMORY(":memory:");

// Below this much free space the engine cannot even write its rollback journal.
constexpr qint64 MIN_FREE_BYTES = 1024 * 1024;
constexpr int SQLITE_HEADER_SIZE = 100;

[[noreturn]] void ThrowProblem(ioPath const& file, CatalogueProblem problem, std::string const& detail)
{
    BOOST_THROW_EXCEPTION(AddStack(CatalogueOpenException()
                                   << TagFilename(file.utf8string()) << TagCatalogueProblem(problem)
                                   << TagDescription("Cannot open " + file.utf8string() + ": " + detail)));
}

bool IsFull(QString const& folder)
{
    QStorageInfo const storage(folder);
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < MIN_FREE_BYTES;
}

// Damage that the engine would not see before it writes: a file that is not a database at all, or
// one shorter than its header says. Nothing is written.
QString HeaderDamage(QFile& file)
{
    QByteArray const header = file.read(SQLITE_HEADER_SIZE);
    if (header.size() < SQLITE_HEADER_SIZE || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("not a database file");
    auto const* bytes = reinterpret_cast<uchar const*>(header.constData());
    qint64 pageSize = qFromBigEndian<quint16>(bytes + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("the header holds no valid page size");
    // The page count of the header is valid only while the change counter matches its stamp.
    bool const countValid = qFromBigEndian<quint32>(bytes + 24) == qFromBigEndian<quint32>(bytes + 92);
    qint64 const pages = qFromBigEndian<quint32>(bytes + 28);
    if (countValid && pages > 0 && file.size() < pages * pageSize)
        return QStringLiteral("the file is shorter than its header says (truncated)");
    return {};
}

// Checks what can be checked without opening: refuses a file that the engine would damage further,
// could not read or could not write.
void CheckBeforeOpen(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    if (!info.exists())
        return;
    QString const folder = info.absolutePath();
    QFile file(path.toQString());
    if (!info.isReadable() || !file.open(QIODevice::ReadOnly))
        ThrowProblem(path, CatalogueProblem::Unreadable, file.errorString().toStdString());
    if (file.size() == 0)
        ThrowProblem(path, CatalogueProblem::Damaged, "the file is empty");
    QString const damage = HeaderDamage(file);
    if (!damage.isEmpty())
        ThrowProblem(path, CatalogueProblem::Damaged, damage.toStdString());
    if (QStorageInfo(folder).isReadOnly() || !info.isWritable() || !QFileInfo(folder).isWritable())
        ThrowProblem(path, CatalogueProblem::ReadOnly, "the file or its folder cannot be written");
}

// The reason of a failure at opening, told by the engine's text and by the disk.
CatalogueProblem ProblemOf(ioPath const& path, std::string const& text)
{
    QString const folder = QFileInfo(path.toQString()).absolutePath();
    if (text.find("full") != std::string::npos || IsFull(folder))
        return CatalogueProblem::DiskFull;
    if (text.find("readonly") != std::string::npos || text.find("read-only") != std::string::npos)
        return CatalogueProblem::ReadOnly;
    if (text.find("malformed") != std::string::npos || text.find("not a database") != std::string::npos ||
        text.find("corrupt") != std::string::npos)
        return CatalogueProblem::Damaged;
    return CatalogueProblem::Unreadable;
}

// Reads every page of the catalogue's b-trees once, so that damage inside the file is found before
// anything writes to it.
void CheckIntegrity(Ambrel::IDataBaseConnection& connection, ioPath const& path, QString const& schema)
{
    auto reader = connection.Read("PRAGMA " + schema + ".quick_check(1)", true);
    reader->Exec({});
    QString const result = reader->Next() ? reader->Value(0).toString() : QStringLiteral("no answer");
    if (result != QStringLiteral("ok"))
        ThrowProblem(path, CatalogueProblem::Damaged, result.toStdString());
}

void CopyGeoDatabase(ioPath const& geoPath)
{
    QDir().mkpath(geoPath.parent_path().toQString());
    ioPath const bundlePath = Sorvent::GetBundleResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::copy(bundlePath.toQString(), geoPath.toQString())) {
        QString const folder = geoPath.parent_path().toQString();
        if (QFileInfo(folder).isDir() && IsFull(folder))
            ThrowProblem(geoPath, CatalogueProblem::DiskFull, "the place database cannot be copied there");
        BOOST_THROW_EXCEPTION(AddStack(Crestal::CopyFileExceptionSorvent(bundlePath)
                                       << TagDescription("Cannot copy geo database into " + geoPath.utf8string())));
    }
    // The shipped file may be read-only; the working copy is written by the program.
    QFile::setPermissions(geoPath.toQString(), QFile::permissions(geoPath.toQString()) | QFile::WriteOwner);
    Ambrel::SQLiteConnection::Create(geoPath, QStringLiteral("GeoDataBase"), DatabaseArtifact::CreateGeoDatabase(), {});
}

SP<Ambrel::IDataBaseConnection> OpenCatalogue(ioPath const& cataloguePath, ioPath const& geoPath)
{
    bool const existed = QFile::exists(cataloguePath.toQString());
    auto connection =
        Ambrel::SQLiteConnection::Create(cataloguePath, QStringLiteral("BriskenDataBase"),
                                         DatabaseArtifact::CreateBriskenDatabase(),
                                         {{geoPath, QStringLiteral("geo")}, {MEMORY, QStringLiteral("tmp")}});
    // The place database is a copy of the installed one, checked by its header only: its reading at
    // every start would cost more than the catalogue's.
    if (existed)
        CheckIntegrity(*connection, cataloguePath, QStringLiteral("main"));
    if (DatabaseArtifact::Migrate(*connection) == MigrationResult::TooBigVersion)
        BOOST_THROW_EXCEPTION(AddStack(
            DatabaseTooBigVersionException()
            << TagDescription("Too big database version. Are you trying to use the old version of the application?")));
    DatabaseArtifact::EnsureSearchIndexes(*connection);
    DatabaseArtifact::EnsureKeptCounts(*connection);
    return connection;
}

} // namespace

SP<Ambrel::IDataBaseConnection> CreateDBConnection()
{
    ioPath const geoPath = Sorvent::GetResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::exists(geoPath.toQString()))
        CopyGeoDatabase(geoPath);
    CheckBeforeOpen(geoPath);

    ioPath const cataloguePath = Sorvent::GetResourcePath(DATA_BASE_NAME);
    LOG(INFO) << "Database path: " << cataloguePath.utf8string();
    CheckBeforeOpen(cataloguePath);
    try {
        return OpenCatalogue(cataloguePath, geoPath);
    } catch (CatalogueOpenException const&) {
        throw;
    } catch (DatabaseTooBigVersionException const& e) {
        ThrowProblem(cataloguePath, CatalogueProblem::Newer, DescriptionOrDefault(e));
    } catch (std::exception const& e) {
        std::string const text = DescriptionOrDefault(e);
        ThrowProblem(cataloguePath, ProblemOf(cataloguePath, text), text);
    }
}

} // namespace Kelvor::Brisken
