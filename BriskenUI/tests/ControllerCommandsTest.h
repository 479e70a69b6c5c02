/*
 * Fixture that runs a controller against a temporary folder and records what it does. Tests emit
 * commands on `bus`, then compare the recorded questions, updates and statistics, the undo steps,
 * and the status stored in the catalogue. SetUp prepares environment, settings and the answer
 * provider before it creates the controller, and opens the test's own connection last. TearDown
 * releases these in an order that keeps each object's dependencies alive, then clears the global
 * hooks so that the next test starts from nothing.
 */
#pragma once

#include "AcceptingSourceHandler.h"
#include "CatalogueConnection.h"
#include "CommandBus.h"
#include "TestUIController.h"
#include "UndoPuller.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/SystemID.h"
#include "BriskenInt/UndoItem.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "DataBase/SQLiteConnection.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace Kelvor::Brisken::Test {

class Statistics : public Crestal::IStatisticsEventHandler {
public:
    void Event(std::string const& name, std::map<std::string, std::string> const& params) override
    {
        events.emplace_back(name, params);
    }
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

struct Update {
    CheckStateReason reason;
    std::vector<QString> ids;
    // The ids are compared in order, so the same photos reported in another sequence count as a
    // different update.
    bool operator==(Update const& other) const { return reason == other.reason && ids == other.ids; }
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails, so it
// has to stay in the namespace of Update.
inline void PrintTo(Update const& update, std::ostream* os)
{
    *os << "reason " << static_cast<int>(update.reason) << " ids";
    for (auto const& id : update.ids)
        *os << ' ' << id.toStdString();
}

// The real controller over a temporary catalogue, driven over the real bus by the widgets' side.
// The test reads and prepares the catalogue through a data source on a connection of its own.
class ControllerCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        // This folder and the one given to OpenCatalogueConnection below must be the same, or the
        // test would read a different catalogue from the one the controller writes.
        qputenv("BRISKEN_DATA_DIR", m_dir.File("data").toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        m_settings = App::SettingsManager::Create(m_dir.File("Brisken.ini"));
        App::Application::SetSettingsManager(m_settings);
        // `answer` is read when a question is asked, not when the provider is installed, so a test
        // may change it between two commands. The lambda holds `this`, which is why TearDown
        // replaces the provider before the fixture goes away.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            asked.push_back(box.GetText());
            return answer;
        });
        m_ui.sink = &statistics;
        m_puller = std::make_unique<UndoPuller>();
        m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
        m_controller->CreateSource();
        bus = std::make_unique<CommandBus>();
        // The connection has no receiver object to end it; it lasts until the controller is
        // destroyed in TearDown, while `updates` still exists.
        QObject::connect(m_controller.get(), &ControllerBrisken::dataUpdated,
                         [this](CheckStateReason reason, BriskenState, BriskenState, std::vector<QString> const& ids) {
                             updates.push_back({reason, ids});
                         });
        m_connection = OpenCatalogueConnection(m_dir.File("data"), "CommandsTest");
        source = MetaDataSource::Create(m_connection, m_quiet);
    }

    void TearDown() override
    {
        // The source was created over the connection and goes first. The controller goes before
        // the settings manager and the environment it was created under are taken away.
        source.reset();
        m_connection.reset();
        bus.reset();
        m_controller.reset();
        m_puller.reset();
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetSettingsManager(nullptr);
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
        Util::ObjectsConnector::Reset();
    }

    static QString NewId()
    {
        // The counter is shared by all tests in the process, so an id is never handed out twice in
        // one run. The number is padded to twelve digits: 7 gives
        // 40000000-0000-4000-8000-000000000007.
        static std::atomic<int> counter{0};
        return QString("40000000-0000-4000-8000-%1").arg(counter.fetch_add(1), 12, 10, QChar('0'));
    }

    // A photo record; its file exists unless `lost`.
    DataModel Photo(QString const& name, bool lost = false,
                    QDateTime const& taken = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
                    DataModel::GeoInfo const& geo = {})
    {
        QDir().mkpath(m_dir.File("photos"));
        QString const path = m_dir.File("photos/" + name);
        // A lost photo still gets a path and the size 17 in its record; only the file is missing.
        // For a present photo the 17 bytes written match that recorded size.
        if (!lost) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(17, 'x'));
        }
        return DataModel(name, NewId(), ItemType::Photo, FromQString(path), taken, 17, geo, QDateTime());
    }

    // The controller's analysis writes the catalogue from its own connection while the test writes from
    // this one; SQLite refuses at once a write that meets one of its commits (its deadlock rule), and the
    // refused transaction is rolled back whole, so the test makes it again.
    template <typename Write>
    static void Retried(Write const& write)
    {
        // The write is tried at least once, then repeated for up to ten seconds. An exception with
        // any other message is passed on at once. Since `write` may run several times, it must
        // hold a single transaction that leaves nothing behind when refused.
        QDeadlineTimer const deadline(10000);
        for (;;) {
            try {
                write();
                return;
            } catch (std::exception const& e) {
                if (std::string(e.what()).find("database is locked") == std::string::npos || deadline.hasExpired())
                    throw;
            }
            // qWait keeps processing events, so work queued on this thread can go on between
            // attempts.
            QTest::qWait(10);
        }
    }

    DataModels AddPhotos(DataModels const& photos)
    {
        Retried([&] { source->AddDataToParent(SystemID::AllPhotos, photos, {}); });
        return photos;
    }

    DataModel AddAlbum(QString const& name, std::vector<QString> const& children = {})
    {
        DataModel const album(name, NewId(), ItemType::Album);
        Retried([&] { source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {}); });
        // Linking is retried apart from adding the album, so a refused link does not insert the
        // album a second time.
        if (!children.empty())
            Retried([&] { source->AddChildrenToParents({{album.id, children}}); });
        return album;
    }

    // The stored status: 0 in the catalogue, 1 archived, 2 deleted for good, -1 no row.
    int Status(QString const& id) const
    {
        // The query goes through the test's own connection, so it sees only what the controller
        // has committed.
        auto reader = m_connection->Read("SELECT is_deleted FROM data WHERE id = :id", false);
        reader->Exec({{":id", id}});
        return reader->Next() ? reader->Value(0).toInt() : -1;
    }

    SP<IUndo> Undo() { return m_puller->Pull(); }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (auto const& event : statistics.events)
            names.push_back(event.first);
        return names;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives everything
    // that may hold files in it.
    TestSupport::TempDir m_dir;
    std::shared_ptr<App::SettingsManager> m_settings;
    TestUIController m_ui;
    Statistics statistics;
    std::unique_ptr<UndoPuller> m_puller;
    std::unique_ptr<ControllerBrisken> m_controller;
    std::unique_ptr<CommandBus> bus;
    AcceptingSourceHandler m_quiet;
    SP<Ambrel::IDataBaseConnection> m_connection;
    std::unique_ptr<IDataSource> source;
    std::vector<QString> asked;
    // A test that needs another button sets this before it emits the command.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::vector<Update> updates;
};

} // namespace Kelvor::Brisken::Test
