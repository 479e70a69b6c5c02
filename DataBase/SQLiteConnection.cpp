#include "DataBase/SQLiteConnection.h"

#include "DataBase/IntegrityCheck.h"
#include "DataBase/SQLQueryRead.h"
#include "DataBase/SQLTransaction.h"
#include "DataBase/SQLTransactionWrapper.h"
#include "DataBase/SQLiteStatementRead.h"
#include "DataBase/TextAsRead.h"
#include "DataBase/UnicodeLower.h"
#include "DataBase/YieldingReads.h"

#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QThread>
#include <QTimer>

#include <glog/logging.h>
#include <sqlite3.h>

#include <mutex>

namespace Kelvor::Ambrel {

namespace {

constexpr int DROP_INTERVAL_MS = 10000;
// Virtual-machine steps between two looks at whether a yielding read must give way: a few
// microseconds of work, so that a waiting thread gets the connection at once.
constexpr int YIELD_CHECK_STEPS = 1000;
// The connection's own page cache.
constexpr int CATALOGUE_CACHE_KIB = 16 * 1024;
// The size the write-ahead log is cut back to once it was used again from its start.
constexpr qint64 LOG_SIZE_LIMIT = 64LL * 1024 * 1024;

QString QuoteText(QString text)
{
    return "'" + text.replace("'", "''") + "'";
}

// Qt keeps one connection a name, and a second registration of a name takes the first one's away. A
// connection whose last share is let go late (on the GUI thread, after its file was opened again under
// the same name) must neither lose its registration to the newer one nor take the newer one's with it at
// its close: a name still registered is given a number of its own. Under the registration mutex.
QString FreeRegistrationName(QString const& name)
{
    QString free = name;
    for (int n = 2; QSqlDatabase::contains(free); ++n)
        free = name + "-" + QString::number(n);
    return free;
}

std::mutex& RegistrationMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool OnGuiThread()
{
    auto const* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// A query by its first word that reads nothing of the connection's own state (the rows it changed, its
// last row id, a pragma's value): only these may be read on the GUI thread's own connection.
bool IsQuery(QString const& statement)
{
    QStringRef const text = QStringRef(&statement).trimmed();
    if (!text.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
        return false;
    for (char const* state : {"changes(", "last_insert_rowid", "pragma_"})
        if (text.contains(QLatin1String(state), Qt::CaseInsensitive))
            return false;
    return true;
}

// Whether the statement prepares on the handle as a single statement that changes no database file.
bool PreparesAsRead(sqlite3* handle, QString const& statement)
{
    QByteArray const utf8 = statement.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    char const* tail = nullptr;
    bool const read = sqlite3_prepare_v3(handle, utf8.constData(), utf8.size() + 1, 0, &prepared, &tail) == SQLITE_OK &&
                      prepared && sqlite3_stmt_readonly(prepared) && QByteArray(tail).trimmed().isEmpty();
    sqlite3_finalize(prepared);
    return read;
}

void RemoveDatabaseFiles(ioPath const& path)
{
    QString const file = path.toQString();
    for (QString const& suffix : {QString(), QString("-journal"), QString("-wal"), QString("-shm")})
        QFile::remove(file + suffix);
}

} // namespace

struct SQLiteConnection::Impl {
    // SQLite's progress callback: a non-zero answer interrupts the running statement. Only a
    // yielding thread's read outside a transaction is interrupted, so no write is ever undone.
    static int YieldToWaiters(void* context);
    // SQLite's commit hook: a non-zero answer turns the commit into a rollback.
    static int RefuseUnchecked(void* context);
    // SQLite's busy handler: waits for another connection's lock, as long as the check of the file runs
    // and else for a few seconds, as Qt's driver does.
    static int WaitForLock(void* context, int count);

    RefCountImpl refCount;
    ioPath path;
    DataBaseCreator creator;
    QString connectionName;
    // The name Qt keeps the open connection under: the connection's own unless another holds it.
    QString registeredName;
    std::unique_ptr<QTimer> dropTimer;
    std::vector<QString> aliases;
    std::vector<QString> dropQueue;
    std::weak_ptr<SQLTransaction> liveTransaction;
    mutable ConnectionLock lock;
    // Kept and used on every thread: Qt refuses a look-up by name from a thread that did not open it.
    mutable QSqlDatabase database;
    sqlite3* handle = nullptr;
    bool registered = false;
    std::shared_ptr<IntegrityCheck> check;
    Sharing sharing = Sharing::Single;
    // The files attached to the shared connection, for the GUI thread's own.
    AttachList attached;
    // Whether the file keeps a write-ahead log, so that reads of another connection never wait for a write.
    bool logged = false;

    // The GUI thread's own connection, opened at its first read and used on that thread alone; its lock
    // is never contended, it keeps the readers' contract.
    struct GuiReads {
        QSqlDatabase database;
        sqlite3* handle = nullptr;
        QString registeredName;
        ConnectionLock lock;
        // Statements read here (true) or on the shared connection (false), by their text.
        QHash<QString, bool> routes;
    };
    std::unique_ptr<GuiReads> gui;
    bool guiFailed = false;

    GuiReads* OpenGuiReads();
    void CloseGuiReads();
};

SQLiteConnection::Impl::GuiReads* SQLiteConnection::Impl::OpenGuiReads()
{
    if (gui)
        return gui.get();
    if (guiFailed || !registered || !handle)
        return nullptr;
    auto made = std::make_unique<GuiReads>();
    {
        std::lock_guard<std::mutex> registration(RegistrationMutex());
        made->registeredName = FreeRegistrationName(registeredName + "-gui");
        made->database = QSqlDatabase::addDatabase("QSQLITE", made->registeredName);
    }
    made->database.setDatabaseName(QString::fromStdString(path.utf8string()));
    bool opened = made->database.open();
    made->handle = opened ? SQLiteStatementRead::HandleOf(made->database) : nullptr;
    opened = opened && made->handle && RegisterUnicodeLower(made->database) && RegisterTextAsRead(made->database);
    for (auto const& [file, alias] : attached) {
        if (!opened || file.toQString() == QLatin1String(":memory:"))
            continue;
        QByteArray const attach = ("ATTACH DATABASE " + QuoteText(file.toQString()) + " AS " + alias).toUtf8();
        opened = sqlite3_exec(made->handle, attach.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The shared connection's settings for reads: the sorts' scratch in memory, the same page cache.
    QByteArray const cache =
        QStringLiteral("PRAGMA temp_store = MEMORY; PRAGMA main.cache_size = -%1").arg(CATALOGUE_CACHE_KIB).toUtf8();
    opened = opened && sqlite3_exec(made->handle, cache.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!opened) {
        LOG(WARNING) << "The screens read " << path.utf8string()
                     << " through the shared connection: " << made->database.lastError().text().toStdString();
        made->handle = nullptr;
        made->database.close();
        made->database = QSqlDatabase();
        std::lock_guard<std::mutex> registration(RegistrationMutex());
        QSqlDatabase::removeDatabase(made->registeredName);
        guiFailed = true;
        return nullptr;
    }
    gui = std::move(made);
    return gui.get();
}

void SQLiteConnection::Impl::CloseGuiReads()
{
    guiFailed = false;
    if (!gui)
        return;
    gui->handle = nullptr;
    gui->database.close();
    gui->database = QSqlDatabase();
    {
        std::lock_guard<std::mutex> registration(RegistrationMutex());
        QSqlDatabase::removeDatabase(gui->registeredName);
    }
    gui.reset();
}

int SQLiteConnection::Impl::RefuseUnchecked(void* context)
{
    auto const* impl = static_cast<Impl const*>(context);
    // A commit that writes only the attached scratch databases leaves the file alone.
    if (!impl->check || sqlite3_txn_state(impl->handle, "main") != SQLITE_TXN_WRITE)
        return 0;
    if (impl->check->Passed())
        return 0;
    LOG(ERROR) << "A write to the damaged database file " << impl->path.utf8string() << " is refused";
    return 1;
}

int SQLiteConnection::Impl::WaitForLock(void* context, int count)
{
    constexpr int STEP_MS = 5;
    constexpr int STEPS_WITHOUT_CHECK = 1000;
    auto const* impl = static_cast<Impl const*>(context);
    bool const checking = impl->check && !impl->check->Ended();
    // The damaged file stays locked by its check: the write is refused at once.
    if (impl->check && !checking && !impl->check->Passed())
        return 0;
    if (!checking && count >= STEPS_WITHOUT_CHECK)
        return 0;
    if (checking && count == 0)
        LOG(INFO) << "A write waits for the integrity check of " << impl->path.utf8string();
    sqlite3_sleep(STEP_MS);
    return 1;
}

int SQLiteConnection::Impl::YieldToWaiters(void* context)
{
    auto const* impl = static_cast<Impl const*>(context);
    if (!YieldingReads::Active() || !sqlite3_get_autocommit(impl->handle))
        return 0;
    if (!impl->lock.IsWanted() && !YieldingReads::Abandoned())
        return 0;
    YieldingReads::NoteYield();
    return 1;
}

SP<IDataBaseConnection> SQLiteConnection::Create(ioPath const& path, QString const& connectionName,
                                                 DataBaseCreator const& creator, AttachList const& attach,
                                                 Sharing sharing)
{
    SP<SQLiteConnection> connection(new SQLiteConnection(path, connectionName, creator, sharing));
    bool const existed = QFile::exists(path.toQString());
    connection->OpenAndCreate(attach, existed);
    SQLiteConnection* raw = connection.get();
    QObject::connect(connection->m_impl->dropTimer.get(), &QTimer::timeout, [raw] { raw->DropPass(); });
    connection->m_impl->dropTimer->start(DROP_INTERVAL_MS);
    return connection;
}

void SQLiteConnection::SQLiteCreatorDefault(IDataBaseConnection&)
{
    VELMORA_THROW(Exception, "No way to create database");
}

SQLiteConnection::SQLiteConnection(ioPath const& path, QString const& connectionName, DataBaseCreator const& creator,
                                   Sharing sharing)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->sharing = sharing;
    m_impl->path = path;
    m_impl->creator = creator;
    m_impl->connectionName = connectionName;
    m_impl->dropTimer = std::make_unique<QTimer>();
}

SQLiteConnection::~SQLiteConnection()
{
    try {
        CloseConnection();
    } catch (std::exception const& e) {
        LOG(ERROR) << "Closing " << m_impl->path.utf8string() << " failed: " << DescriptionOrDefault(e);
    }
    QTimer* timer = m_impl->dropTimer.release();
    timer->disconnect();
    timer->stop();
    if (timer->thread() == QThread::currentThread())
        delete timer;
    else
        timer->deleteLater();
}

void SQLiteConnection::AddRef() const
{
    m_impl->refCount.AddRefImpl();
}

long SQLiteConnection::GetRefCount() const
{
    return m_impl->refCount.GetRefCountImpl();
}

void SQLiteConnection::Release() const
{
    if (m_impl->refCount.ReleaseImpl() == 0)
        delete this;
}

bool SQLiteConnection::OpenSequence(AttachList const& attach)
{
    if (!m_impl->registered) {
        std::lock_guard<std::mutex> registration(RegistrationMutex());
        m_impl->registeredName = FreeRegistrationName(m_impl->connectionName);
        m_impl->database = QSqlDatabase::addDatabase("QSQLITE", m_impl->registeredName);
        m_impl->registered = true;
    }
    m_impl->database.setDatabaseName(QString::fromStdString(m_impl->path.utf8string()));
    if (!m_impl->database.open()) {
        LOG(ERROR) << "Cannot open database " << m_impl->path.utf8string() << ": "
                   << m_impl->database.lastError().text().toStdString();
        return false;
    }
    m_impl->handle = SQLiteStatementRead::HandleOf(m_impl->database);
    if (m_impl->handle)
        sqlite3_progress_handler(m_impl->handle, YIELD_CHECK_STEPS, &Impl::YieldToWaiters, m_impl.get());
    if (!RegisterUnicodeLower(m_impl->database))
        LOG(WARNING) << "No Unicode lower() on " << m_impl->path.utf8string();
    if (!RegisterTextAsRead(m_impl->database))
        LOG(WARNING) << "No text_as_read() on " << m_impl->path.utf8string();
    if (m_impl->sharing == Sharing::GuiReadsApart)
        KeepLog();
    for (auto const& [file, alias] : attach)
        Read("ATTACH DATABASE " + QuoteText(file.toQString()) + " AS " + alias, true)->Exec({});
    m_impl->attached = attach;
    Read("PRAGMA foreign_keys = ON", true)->Exec({});
    // The engine's scratch b-trees (the sets of IN and NOT IN, sorts) stay in memory: written to a
    // temporary file they cost the listings of a large catalogue more than their reading.
    Read("PRAGMA temp_store = MEMORY", true)->Exec({});
    SetCacheAndMapping();
    {
        auto reader = Read("select sqlite_version()", true);
        reader->Exec({});
        if (reader->Next())
            VLOG(30) << "sqlite version: " << reader->Value(0).toString().toStdString();
    }
    for (auto const& entry : attach)
        m_impl->aliases.push_back(entry.second);
    return true;
}

// The write-ahead log: a commit appends to the log and syncs it (synchronous stays FULL, so a commit
// survives a power cut as before); the pages reach the file at the checkpoints, and when the last
// connection closes. Readers of other connections read their snapshot beside the writer.
void SQLiteConnection::KeepLog()
{
    m_impl->logged = false;
    auto mode = Read("PRAGMA main.journal_mode = WAL", true);
    mode->Exec({});
    if (!mode->Next() || mode->Value(0).toString().compare("wal", Qt::CaseInsensitive) != 0) {
        LOG(WARNING) << "No write-ahead log for " << m_impl->path.utf8string() << "; the screens share its connection";
        return;
    }
    mode.reset();
    Read("PRAGMA main.synchronous = FULL", true)->Exec({});
    // The log is used again from its start after each full checkpoint; after a large write (a migration,
    // a batch of many rows) it is cut back to this size instead of keeping that write's size until the end.
    Read(QStringLiteral("PRAGMA main.journal_size_limit = %1").arg(LOG_SIZE_LIMIT), true)->Exec({});
    m_impl->logged = true;
}

void SQLiteConnection::SetCacheAndMapping()
{
    // The upper levels of the indexes of a large catalogue stay in the cache between the reads.
    Read(QStringLiteral("PRAGMA main.cache_size = -%1").arg(CATALOGUE_CACHE_KIB), true)->Exec({});
}

bool SQLiteConnection::OpenAndCreate(AttachList const& attach, bool existedBefore)
{
    try {
        if (!OpenSequence(attach))
            return false;
        if (!existedBefore)
            m_impl->creator(*this);
        return true;
    } catch (...) {
        if (existedBefore)
            throw;
        // A half-made new file would be taken for a finished one on the next start; remove it.
        LOG(ERROR) << "Creating database " << m_impl->path.utf8string() << " failed; the new file is removed";
        CloseConnection();
        RemoveDatabaseFiles(m_impl->path);
        throw;
    }
}

bool SQLiteConnection::OpenConnection(AttachList const& attach)
{
    bool const existed = QFile::exists(m_impl->path.toQString());
    return OpenAndCreate(attach, existed) && IsOpen();
}

void SQLiteConnection::HoldCommitsFor(std::shared_ptr<IntegrityCheck> check)
{
    std::lock_guard<ConnectionLock> guard(m_impl->lock);
    if (!m_impl->handle)
        VELMORA_THROW(Exception, "No open database to hold the writes of: " + m_impl->path.utf8string());
    m_impl->check = std::move(check);
    sqlite3_commit_hook(m_impl->handle, &Impl::RefuseUnchecked, m_impl.get());
    sqlite3_busy_handler(m_impl->handle, &Impl::WaitForLock, m_impl.get());
}

bool SQLiteConnection::HoldsCommits() const
{
    std::lock_guard<ConnectionLock> guard(m_impl->lock);
    return m_impl->check != nullptr;
}

// Work off the GUI thread waits for the check before it takes the connection, so that its wait does not
// hold up the screens' reads. The GUI thread goes on: its reads write only scratch tables, and a write
// of its own to the file waits for the check at its commit.
void SQLiteConnection::WaitForCheckOffTheGuiThread(std::string const& name)
{
    std::shared_ptr<IntegrityCheck> check;
    {
        std::lock_guard<ConnectionLock> guard(m_impl->lock);
        check = m_impl->check;
    }
    if (!check || OnGuiThread())
        return;
    if (!check->Ended())
        VLOG(1) << "Transaction " << name << " waits for the integrity check of " << m_impl->path.utf8string();
    if (!check->Passed())
        VELMORA_THROW(Exception, "The database file is damaged; nothing is written to it: " + m_impl->path.utf8string(),
                      m_impl->path.utf8string());
}

void SQLiteConnection::CloseConnection()
{
    // A check still running is stopped; the commits of the closing connection need it no longer.
    if (m_impl->handle && m_impl->check) {
        sqlite3_commit_hook(m_impl->handle, nullptr, nullptr);
        sqlite3_busy_timeout(m_impl->handle, 5000);
    }
    m_impl->check.reset();
    if (!m_impl->registered)
        return;
    if (m_impl->database.isOpen()) {
        for (QString const& alias : m_impl->aliases) {
            try {
                Read("detach database " + alias, true)->Exec({});
            } catch (std::exception const& e) {
                LOG(ERROR) << "Detaching " << alias.toStdString() << " failed: " << DescriptionOrDefault(e);
            }
        }
    }
    m_impl->aliases.clear();
    m_impl->CloseGuiReads();
    m_impl->logged = false;
    if (m_impl->handle)
        sqlite3_progress_handler(m_impl->handle, 0, nullptr, nullptr);
    m_impl->handle = nullptr;
    m_impl->database.close();
    m_impl->database = QSqlDatabase();
    {
        std::lock_guard<std::mutex> registration(RegistrationMutex());
        QSqlDatabase::removeDatabase(m_impl->registeredName);
    }
    m_impl->registered = false;
}

bool SQLiteConnection::IsOpen() const
{
    return m_impl->registered && m_impl->database.isOpen();
}

std::unique_ptr<ISQLTransaction> SQLiteConnection::StartTransaction(std::string const& name)
{
    WaitForCheckOffTheGuiThread(name);
    std::lock_guard<ConnectionLock> guard(m_impl->lock);
    if (auto live = m_impl->liveTransaction.lock())
        return std::make_unique<SQLTransactionWrapper>(live, name);
    auto transaction = std::make_shared<SQLTransaction>(m_impl->database, m_impl->lock, name);
    m_impl->liveTransaction = transaction;
    return std::make_unique<SQLTransactionWrapper>(std::move(transaction), name);
}

std::unique_ptr<ISQLReader> SQLiteConnection::ReadApart(QString const& statement, bool forwardOnly) const
{
    // The GUI thread's transaction or reader on the shared connection sees what it wrote; a query made
    // while an earlier one is still open here would read that one's older snapshot.
    if (!m_impl->logged || !OnGuiThread() || m_impl->lock.OwnedHere() || !IsQuery(statement))
        return nullptr;
    Impl::GuiReads* gui = m_impl->OpenGuiReads();
    if (!gui || sqlite3_txn_state(gui->handle, nullptr) != SQLITE_TXN_NONE)
        return nullptr;
    auto const remember = [gui, &statement](bool apart) {
        constexpr int KEPT_ROUTES = 4096;
        if (gui->routes.size() >= KEPT_ROUTES)
            gui->routes.clear();
        return gui->routes.insert(statement, apart).value();
    };
    auto const route = gui->routes.constFind(statement);
    bool const known = route != gui->routes.constEnd();
    if (known && !route.value())
        return nullptr;
    if (forwardOnly) {
        auto reader = SQLiteStatementRead::Create(statement, gui->database, gui->lock, true);
        if (!reader && !known)
            remember(false);
        return reader;
    }
    if (!known && !remember(PreparesAsRead(gui->handle, statement)))
        return nullptr;
    return std::make_unique<SQLQueryRead>(statement, gui->database, gui->lock, false);
}

QString SQLiteConnection::ChangeStamp() const
{
    if (m_impl->logged && OnGuiThread() && !m_impl->lock.OwnedHere()) {
        Impl::GuiReads* gui = m_impl->OpenGuiReads();
        // An open query here would read its older snapshot's version.
        if (gui && sqlite3_txn_state(gui->handle, nullptr) == SQLITE_TXN_NONE) {
            if (auto reader = SQLiteStatementRead::Create(
                    QStringLiteral("SELECT d.data_version || ':' || s.schema_version FROM pragma_data_version d, "
                                   "pragma_schema_version s"),
                    gui->database, gui->lock, true)) {
                reader->Exec({});
                // Told apart from the shared connection's stamps, which begin with a digit.
                if (reader->Next())
                    return QStringLiteral("apart:") + reader->Value(0).toString();
            }
        }
    }
    return IDataBaseConnection::ChangeStamp();
}

std::unique_ptr<ISQLReader> SQLiteConnection::Read(QString const& statement, bool forwardOnly) const
{
    if (auto apart = ReadApart(statement, forwardOnly))
        return apart;
    if (forwardOnly) {
        if (auto reader = SQLiteStatementRead::Create(statement, m_impl->database, m_impl->lock))
            return reader;
    }
    return std::make_unique<SQLQueryRead>(statement, m_impl->database, m_impl->lock, forwardOnly);
}

bool SQLiteConnection::IsWanted() const
{
    return m_impl->lock.IsWanted();
}

void SQLiteConnection::EnqueueTableForDrop(QString const& table)
{
    std::lock_guard<ConnectionLock> guard(m_impl->lock);
    m_impl->dropQueue.push_back(table);
}

void SQLiteConnection::DropPass()
{
    std::lock_guard<ConnectionLock> guard(m_impl->lock);
    if (m_impl->dropQueue.empty())
        return;
    try {
        auto transaction = StartTransaction("drop tmp tables");
        for (QString const& table : m_impl->dropQueue)
            transaction->Write(QString("drop table if exists %1").arg(table))->Exec({});
        transaction->Commit();
        m_impl->dropQueue.clear();
    } catch (std::exception const& e) {
        LOG(ERROR) << DescriptionOrDefault(e);
    }
}

void SQLiteConnection::SetDropInterval(int milliseconds)
{
    m_impl->dropTimer->setInterval(milliseconds);
}

} // namespace Kelvor::Ambrel
