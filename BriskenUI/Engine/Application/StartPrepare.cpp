#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "Oskelt/QueuedCall.h"

#include "BriskenUI/Engine/Application/CatalogueOpenException.h"
#include "BriskenUI/Engine/Application/DatabaseTooBigVersionException.h"
#include "BriskenUI/Engine/Application/StartUpgrades.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "Crestal/CrestalException.h"

#include "DataBase/IntegrityCheck.h"
#include "DataBase/InterruptedWrite.h"
#include "DataBase/SQLiteConnection.h"

#include "SorventUtil/ResourcePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <glog/logging.h>

#include <mutex>
#include <vector>

namespace Kelvor::Brisken {
namespace {

QString const DATA_BASE_NAME = QStringLiteral("Brisken.db");
QString const GEO_DATA_BASE_PATH = QStringLiteral("GeoDatabase.db");
ioPath const MEMORY(":memory:");

// Below this much free space the engine cannot even write its rollback journal.
constexpr qint64 MIN_FREE_BYTES = 1024 * 1024;
constexpr int SQLITE_HEADER_SIZE = 100;

CatalogueOpenException Problem(ioPath const& file, CatalogueProblem problem, std::string const& detail)
{
    CatalogueOpenException e;
    e << TagFilename(file.utf8string()) << TagCatalogueProblem(problem)
      << TagDescription("Cannot open " + file.utf8string() + ": " + detail);
    return e;
}

[[noreturn]] void ThrowProblem(ioPath const& file, CatalogueProblem problem, std::string const& detail)
{
    BOOST_THROW_EXCEPTION(AddStack(Problem(file, problem, detail)));
}

bool IsFull(QString const& folder)
{
    QStorageInfo const storage(folder);
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < MIN_FREE_BYTES;
}

// Whether the disk of `folder` has room for a copy of `file` beside the space kept free.
bool HasRoomFor(QString const& folder, QFileInfo const& file)
{
    QStorageInfo const storage(folder);
    return !storage.isValid() || storage.bytesAvailable() < 0 ||
           storage.bytesAvailable() >= file.size() + MIN_FREE_BYTES;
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

// The reason of a failure at opening, told by the engine's text and by the disk.
CatalogueProblem ProblemOf(ioPath const& path, std::string const& text);

// Checks what can be checked before the catalogue is opened: refuses a file that the engine would damage
// further, could not read or could not write. A write that a process left unfinished (a hot journal, a
// write-ahead log) is first ended by the engine as its first read ends it, and only what is still wrong
// after that is judged.
void CheckBeforeOpen(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    if (!info.exists())
        return;
    if (info.size() > 0) {
        Ambrel::Recovery const recovery = Ambrel::RecoverInterruptedWrite(path);
        if (recovery.outcome == Ambrel::Recovery::Outcome::Failed)
            ThrowProblem(path, ProblemOf(path, recovery.error), recovery.error);
        if (recovery.outcome == Ambrel::Recovery::Outcome::Recovered)
            LOG(INFO) << "The engine read " << path.utf8string() << " beside its journal before the checks";
    }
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

// The damage of one b-tree page as SQLite's file format lays it out; empty for a well-formed page.
QString PageDamage(QByteArray const& page, qint64 number, qint64 pageCount, qint64 usable)
{
    int const at = number == 1 ? SQLITE_HEADER_SIZE : 0;
    auto const* bytes = reinterpret_cast<uchar const*>(page.constData());
    auto const word = [&](int offset) { return static_cast<qint64>(qFromBigEndian<quint16>(bytes + at + offset)); };
    int const flag = bytes[at];
    if (flag != 2 && flag != 5 && flag != 10 && flag != 13)
        return QStringLiteral("page %1 is not a b-tree page").arg(number);
    bool const interior = flag == 2 || flag == 5;
    qint64 const pointersEnd = at + (interior ? 12 : 8) + 2 * word(3);
    qint64 const contentStart = word(5) == 0 ? 65536 : word(5);
    qint64 const freeblock = word(1);
    if (pointersEnd > contentStart || contentStart > usable || bytes[at + 7] > 60 ||
        (freeblock != 0 && (freeblock < contentStart || freeblock >= usable)))
        return QStringLiteral("page %1 has a broken header").arg(number);
    if (interior) {
        qint64 const right = qFromBigEndian<quint32>(bytes + at + 8);
        if (right < 1 || right > pageCount)
            return QStringLiteral("page %1 points outside the file").arg(number);
    }
    for (qint64 pointer = at + (interior ? 12 : 8); pointer < pointersEnd; pointer += 2) {
        qint64 const cell = qFromBigEndian<quint16>(bytes + pointer);
        if (cell < contentStart || cell >= usable)
            return QStringLiteral("page %1 has a cell outside its page").arg(number);
    }
    return {};
}

QVariant Scalar(Ambrel::IDataBaseConnection& connection, QString const& statement)
{
    auto reader = connection.Read(statement, true);
    reader->Exec({});
    return reader->Next() ? reader->Value(0) : QVariant();
}

// The root page of every table and index: what every read and write of the catalogue starts from.
// Its cost follows the schema, not the photos. Read from the file itself while the engine holds no lock
// on it (closing a file of the process drops the engine's locks on it).
void CheckRootPages(Ambrel::IDataBaseConnection& connection, ioPath const& path)
{
    std::vector<qint64> roots;
    {
        auto reader =
            connection.Read(QStringLiteral("SELECT rootpage FROM main.sqlite_master WHERE rootpage > 0"), true);
        reader->Exec({});
        while (reader->Next())
            roots.push_back(reader->Integer(0));
    }
    qint64 const pageCount = Scalar(connection, QStringLiteral("PRAGMA main.page_count")).toLongLong();
    QFile file(path.toQString());
    if (!file.open(QIODevice::ReadOnly))
        ThrowProblem(path, CatalogueProblem::Unreadable, file.errorString().toStdString());
    QByteArray const header = file.read(SQLITE_HEADER_SIZE);
    auto const* bytes = reinterpret_cast<uchar const*>(header.constData());
    // A catalogue written ahead keeps its newest pages in its log until they are written into the file:
    // the full check sees them. The recovery before the checks wrote any log of an earlier run in, and
    // nothing was written since the open.
    if ((bytes[18] == 2 || bytes[19] == 2) && QFileInfo(path.toQString() + "-wal").size() > 0)
        return;
    qint64 pageSize = qFromBigEndian<quint16>(bytes + 16);
    if (pageSize == 1)
        pageSize = 65536;
    qint64 const usable = pageSize - bytes[20];
    for (qint64 const root : roots) {
        if (root > pageCount)
            ThrowProblem(path, CatalogueProblem::Damaged, "a table starts outside the file");
        file.seek((root - 1) * pageSize);
        QByteArray const page = file.read(pageSize);
        QString const damage = page.size() == pageSize ? PageDamage(page, root, pageCount, usable)
                                                       : QStringLiteral("page %1 is cut short").arg(root);
        if (!damage.isEmpty())
            ThrowProblem(path, CatalogueProblem::Damaged, damage.toStdString());
    }
}

std::mutex& HandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

LateCatalogueProblemHandler& Handler()
{
    static LateCatalogueProblemHandler handler;
    return handler;
}

void TellLateProblem(CatalogueOpenException const& problem)
{
    LateCatalogueProblemHandler handler;
    {
        std::lock_guard<std::mutex> lock(HandlerMutex());
        handler = Handler();
    }
    if (handler)
        handler(problem);
    else
        ShowCatalogueProblem(problem);
}

// Reads every page of the catalogue's b-trees on a thread of its own: the first screen does not wait
// for it, every write does. Damage found is told as at the start.
void CheckIntegrityLater(Ambrel::IDataBaseConnection& connection, ioPath const& path)
{
    auto* sqlite = dynamic_cast<Ambrel::SQLiteConnection*>(&connection);
    auto check = Ambrel::IntegrityCheck::Start(path, [path](std::string const& finding) {
        if (finding.empty() || !QCoreApplication::instance())
            return;
        Util::QueueCall(QCoreApplication::instance(),
                        [problem = Problem(path, CatalogueProblem::Damaged, finding)] { TellLateProblem(problem); });
    });
    if (sqlite)
        sqlite->HoldCommitsFor(std::move(check));
}

void CopyGeoDatabase(ioPath const& geoPath)
{
    QDir().mkpath(geoPath.parent_path().toQString());
    ioPath const bundlePath = Sorvent::GetBundleResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::copy(bundlePath.toQString(), geoPath.toQString())) {
        QString const folder = geoPath.parent_path().toQString();
        // A copy cut short by a full disk removes what it wrote, so the disk is judged by the room the
        // whole file needs.
        if (QFileInfo(folder).isDir() && (IsFull(folder) || !HasRoomFor(folder, QFileInfo(bundlePath.toQString()))))
            ThrowProblem(geoPath, CatalogueProblem::DiskFull, "the place database cannot be copied there");
        if (QFileInfo(folder).isDir() && !QFileInfo(folder).isWritable())
            ThrowProblem(geoPath, CatalogueProblem::ReadOnly, "the place database cannot be copied there");
        BOOST_THROW_EXCEPTION(AddStack(Crestal::CopyFileExceptionSorvent(bundlePath)
                                       << TagDescription("Cannot copy geo database into " + geoPath.utf8string())));
    }
    // The shipped file may be read-only; the working copy is written by the program.
    QFile::setPermissions(geoPath.toQString(), QFile::permissions(geoPath.toQString()) | QFile::WriteOwner);
    try {
        Ambrel::SQLiteConnection::Create(geoPath, QStringLiteral("GeoDataBase"), DatabaseArtifact::CreateGeoDatabase(),
                                         {});
    } catch (std::exception const& e) {
        std::string const text = DescriptionOrDefault(e);
        ThrowProblem(geoPath, ProblemOf(geoPath, text), text);
    }
}

SP<Ambrel::IDataBaseConnection> OpenCatalogue(ioPath const& cataloguePath, ioPath const& geoPath)
{
    bool const existed = QFile::exists(cataloguePath.toQString());
    auto connection =
        Ambrel::SQLiteConnection::Create(cataloguePath, QStringLiteral("BriskenDataBase"),
                                         DatabaseArtifact::CreateBriskenDatabase(),
                                         {{geoPath, QStringLiteral("geo")}, {MEMORY, QStringLiteral("tmp")}},
                                         Ambrel::Sharing::GuiReadsApart);
    // The place database is a copy of the installed one, checked by its header only: its reading at
    // every start would cost more than the catalogue's.
    if (existed) {
        CheckRootPages(*connection, cataloguePath);
        CheckIntegrityLater(*connection, cataloguePath);
    }
    if (DatabaseArtifact::Migrate(*connection) == MigrationResult::TooBigVersion)
        BOOST_THROW_EXCEPTION(AddStack(
            DatabaseTooBigVersionException()
            << TagDescription("Too big database version. Are you trying to use the old version of the application?")));
    StartUpgrades::RunOrKeep(connection);
    return connection;
}

} // namespace

void SetLateCatalogueProblemHandler(LateCatalogueProblemHandler handler)
{
    std::lock_guard<std::mutex> lock(HandlerMutex());
    Handler() = std::move(handler);
}

SP<Ambrel::IDataBaseConnection> CreateDBConnection()
{
    ioPath const geoPath = Sorvent::GetResourcePath(GEO_DATA_BASE_PATH);
    if (!QFile::exists(geoPath.toQString()))
        CopyGeoDatabase(geoPath);
    CheckBeforeOpen(geoPath);

    ioPath const cataloguePath = Sorvent::GetResourcePath(DATA_BASE_NAME);
    LOG(INFO) << "Database path: " << cataloguePath.utf8string();
    StartUpgrades::DropKept();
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
