#pragma once

#include "AcceptingSourceHandler.h"
#include "CatalogueConnection.h"
#include "EventEmitter.h"

#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"
#include "BriskenUI/UI/Workspace/WorkspaceWidget.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// Records every screen the workspace announces.
class StateRecorder : public IBriskenEventHandler {
public:
    void HandleBriskenEvent(BriskenEvent& event) override
    {
        if (event.GetType() == BriskenEvent::StateChanged)
            states.push_back(event.GetBriskenState(BriskenEvent::KEY_STATE));
    }

    std::vector<BriskenState> states;
};

// Answers the state-change requests of the workspace; refuses while `refuse` is set.
class Vetoer : public QObject {
    Q_OBJECT
public:
    Vetoer()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_STATE_CHANGE_REQUEST, this,
                                                 SLOT(OnRequest(BriskenStateChangeRequest&)), false);
    }

    bool refuse = false;
    int asked = 0;

public slots:
    void OnRequest(BriskenStateChangeRequest& request)
    {
        ++asked;
        if (refuse)
            request.accepted = false;
    }
};

// The real workspace page over a catalogue in a temporary data folder, with the file chooser, the
// message boxes and the application state answered by the test.
class WorkspaceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        qputenv("BRISKEN_DATA_DIR", DataFolder().toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        m_settings = App::SettingsManager::Create(m_dir.File("Brisken.ini"));
        App::Application::SetSettingsManager(m_settings);
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            alerts.push_back(box.GetText());
            return box.GetButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        BriskenUiController::SetFileChooser([this](QWidget*) { return chosen; });
        BriskenUiController::SetApplicationActive([] { return true; });
        vetoer = std::make_unique<Vetoer>();
        emitter = std::make_unique<EventEmitter>();
        workspace = std::make_unique<WorkspaceWidget>();
        workspace->resize(1200, 800);
        emitter->addBriskenEventHandler(&recorder);
        ui = workspace->GetUiController();
        controller = ui->GetController();
    }

    void TearDown() override
    {
        workspace.reset();
        emitter.reset();
        vetoer.reset();
        BriskenUiController::SetApplicationActive({});
        BriskenUiController::SetFileChooser({});
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetSettingsManager(nullptr);
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
        Util::ObjectsConnector::Reset();
    }

    QString DataFolder() const { return m_dir.File("data"); }

    // A real JPEG written by the test.
    QString Photo(QString const& name)
    {
        QDir().mkpath(m_dir.File("photos"));
        QString const path = m_dir.File("photos/" + name);
        // Each photo is noise of its own, so that the analysis takes none for a copy of another
        // (photos that differ in a pixel or two are one picture to it, grouped once it has run).
        QImage image(64, 48, QImage::Format_RGB32);
        QRandomGenerator random(qHash(name));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        TestSupport::WriteImage(image, path, "PNG");
        return path;
    }

    // The catalogue as a second connection reads it.
    std::unique_ptr<IDataSource> Catalogue()
    {
        m_connections.push_back(OpenCatalogueConnection(DataFolder(), "WorkspaceTestView"));
        return std::unique_ptr<IDataSource>(MetaDataSource::Create(m_connections.back(), m_handler));
    }

    std::size_t PhotoRows() { return Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false).size(); }

    void ClickTree(QString const& id, bool force = false)
    {
        BriskenEvent event(BriskenEvent::TreeItemClicked,
                           {{BriskenEvent::KEY_ID, id}, {BriskenEvent::KEY_FORCE, force}});
        emit emitter->notify(event);
    }

    // Waits on the event loop until the catalogue holds `count` photos (the import runs on a worker).
    bool WaitForPhotos(std::size_t count)
    {
        return QTest::qWaitFor([&] { return PhotoRows() == count; }, 20000);
    }

    int GridCount() const { return controller->CountOfElementsInCurrentModelPreview(); }
    QString GridId() const { return controller->GetCurrentIDModelPreview(); }

    QWidget* CurrentTopPanel() const
    {
        auto* top = workspace->findChild<QStackedWidget*>("topStackedWidget");
        return top ? top->currentWidget() : nullptr;
    }

    QString CurrentTopPanelName() const
    {
        QWidget* panel = CurrentTopPanel();
        return panel ? panel->objectName() : QString();
    }

    // A panel label's whole text: it elides what does not fit and then keeps the text as its tool tip.
    static QString FullText(QLabel const* label)
    {
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }

    DropStackedWidget* Central() const { return workspace->findChild<DropStackedWidget*>("centalStackedWidget"); }

    TestSupport::TempDir m_dir;
    std::shared_ptr<App::SettingsManager> m_settings;
    AcceptingSourceHandler m_handler;
    std::vector<SP<Ambrel::IDataBaseConnection>> m_connections;
    std::unique_ptr<Vetoer> vetoer;
    std::unique_ptr<EventEmitter> emitter;
    StateRecorder recorder;
    QList<QString> chosen;
    QStringList alerts;
    std::unique_ptr<WorkspaceWidget> workspace;
    BriskenUiController* ui = nullptr;
    ControllerBrisken* controller = nullptr;
};

} // namespace Kelvor::Brisken::Test
