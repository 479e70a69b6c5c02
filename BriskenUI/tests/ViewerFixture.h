/*
 * Builds a complete viewer page for the tests: a temporary catalogue with four JPEG photos, a
 * controller answering the bus, and a window to hold the page. SetUp prepares everything except
 * the page; a test calls Open with the state and photo it needs, then works the page's widgets by
 * object name. Small QObject helpers play the other parties on the bus. Since much of the page's
 * work is queued, Settle belongs between an action and the check of its result.
 */
#pragma once

#include "ControllerAnswerer.h"
#include "ControllerCommandsTest.h"
#include "QuietShow.h"

#include "BriskenUI/Model/ModelPreviewSimple.h"
#include "BriskenUI/UI/Navigation/BackStackItem.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Viewer/FullScreenModeController.h"
#include "BriskenUI/UI/Viewer/PreviewFrame.h"

#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"
#include "SorventUtil/PreviewService.h"
#include "SorventUtil/WorkspaceControllerHelper.h"

#include "TestSupport/PhotoMaker.h"

#include <QApplication>
#include <QImageReader>
#include <QListView>
#include <QTest>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// The screen state machine's back navigation as the viewer uses it: it counts the steps back.
class CountingBackStack : public IBackStack {
public:
    void Add(std::unique_ptr<BackStackItem>&&) override {}
    void Back() override { ++backs; }
    // Never empty, so a caller that asks first still finds somewhere to go back to.
    bool IsEmpty() const override { return false; }
    void ResetStack() override {}
    void AddSelected(QString const&) override {}
    BriskenState GetLastState() const override { return BriskenState::ViewAllPhoto; }
    // Counted like Back, so a test sees one step whichever of the two ways the viewer takes.
    void ExecuteTop() override { ++backs; }

    int backs = 0;
};

// The crop frame's announcement of its area while the user drags it.
class CropAreaSender : public QObject {
    Q_OBJECT
public:
    CropAreaSender()
    {
        Util::ObjectsConnector::registerEmitter(Sorvent::SorventCropBase::IObjectsConnectorID::CROP_AREA_CHANGED, this,
                                                SIGNAL(cropAreaChanged(const QRect&)), false);
    }
    void Send(QRect const& area) { emit cropAreaChanged(area); }

signals:
    void cropAreaChanged(const QRect& area);
};

// Asks on the bus whether the screen may change, as the screen state machine does.
class StateRequester : public QObject {
    Q_OBJECT
public:
    StateRequester()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_STATE_CHANGE_REQUEST, this,
                                                SIGNAL(requestStateChange(BriskenStateChangeRequest&)), false);
    }

    // The request travels by reference and receivers write their verdict into it. That works
    // because they run inside the emit; a queued receiver would answer too late for the return.
    bool Request()
    {
        BriskenStateChangeRequest request(BriskenState::ViewPhoto, BriskenState::ViewAllPhoto);
        emit requestStateChange(request);
        return request.accepted;
    }

signals:
    void requestStateChange(BriskenStateChangeRequest& request);
};

// The viewer page over a temporary catalogue with real JPEG photos, the real controller answering the
// bus and a main window; the page's first photo is open when the fixture is set up.
class ViewerTest : public ControllerCommandsTest {
public:
    static constexpr int PHOTO_COUNT = 4;
    // Tests work out their expected sizes from 64 by 48, such as the crop results, so changing
    // these changes those figures too.
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 48;

    void SetUp() override
    {
        ControllerCommandsTest::SetUp();
        // The preview service is shared by the whole process and the photo names repeat from test
        // to test, so its cache is emptied before and after each one.
        Sorvent::PreviewService::Instance().ClearCache();
        answerer = std::make_unique<ControllerAnswerer>(&m_ui);
        requester = std::make_unique<StateRequester>();
        for (int i = 0; i < PHOTO_COUNT; ++i)
            photos.push_back(JpegPhoto(QString("photo%1.jpg").arg(i)));
        AddPhotos(photos);
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        App::Application::SetMainWindow(window.get());
    }

    void TearDown() override
    {
        // The page is a child of the window and holds a plain pointer to the model. Destroyed
        // later, it would already have been deleted by the window, and its owner here would delete
        // it again.
        page.reset();
        model.reset();
        window.reset();
        App::Application::SetMainWindow(nullptr);
        requester.reset();
        answerer.reset();
        Sorvent::PreviewService::Instance().ClearCache();
        ControllerCommandsTest::TearDown();
    }

    // Writes the picture first, because the returned item carries the file's size. It adds the
    // item neither to the catalogue nor to photos; the caller does that.
    DataModel JpegPhoto(QString const& name)
    {
        QDir().mkpath(m_dir.File("photos"));
        QString const path = m_dir.File("photos/" + name);
        TestSupport::WriteImage(TestSupport::QuadrantImage(WIDTH, HEIGHT), path);
        return DataModel(name, NewId(), ItemType::Photo, FromQString(path),
                         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), static_cast<quint64>(QFileInfo(path).size()), {},
                         QDateTime());
    }

    // Must run before anything that uses page. The assertion inside ends just this function, so a
    // test goes on after a failed wait, with the failure recorded.
    void Open(BriskenState state = BriskenState::ViewPhoto, int current = 0)
    {
        // The model receives its own copy of the list, so photos keeps its order and indexes when
        // the model is refreshed.
        model = std::make_unique<ModelPreviewSimple>(DataModels(photos), current, nullptr, false);
        page = std::make_unique<PreviewFrame>(window.get());
        PreviewFrame::Initializer init;
        init.model = model.get();
        init.backStack = backStack;
        init.manipulationTypes = GetSingleManipulationTypesControlsForState(state);
        init.state = state;
        page->Setup(init);
        QuietShow(*window);
        page->resize(window->size());
        page->show();
        Sorvent::WorkspaceControllerHelper::Initialize(page.get());
        // Zero times let panels hide and move without the tests having to wait for them.
        page->GetFullScreenModeController().SetHideInterval(0);
        page->GetFullScreenModeController().SetAnimationDuration(0);
        // Previews finish in their own time, so wait for the service first, then let the page
        // handle what that queued.
        ASSERT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        Settle();
    }

    // One handled event may queue another, hence several turns. It does not wait for time to pass,
    // so slower work needs qWaitFor.
    static void Settle()
    {
        for (int turn = 0; turn < 10; ++turn)
            QApplication::processEvents();
    }

    std::shared_ptr<Sorvent::IWorkspaceController> Workspace() const { return page->GetWorkspaceController(false); }

    // Gives an empty name when no workspace is open, so a comparison fails instead of the test
    // crashing.
    QString OpenName() const
    {
        auto controller = Workspace();
        return controller ? QFileInfo(controller->GetFileName()).fileName() : QString();
    }

    // Asks the reader for the size without decoding the picture; an unreadable file gives an
    // invalid size.
    QSize SizeOnDisk(int photo) const { return QImageReader(photos[photo].path.toQString()).size(); }

    template <class T>
    T* Find(char const* name) const
    {
        // Searches the whole tree below the page and returns null if no child has both this name
        // and this type.
        return page->findChild<T*>(name);
    }

    QListView* Ribbon() const { return Find<QListView>("ribbonView"); }

    std::unique_ptr<ControllerAnswerer> answerer;
    std::unique_ptr<StateRequester> requester;
    std::shared_ptr<CountingBackStack> backStack = std::make_shared<CountingBackStack>();
    DataModels photos;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ModelPreviewSimple> model;
    std::unique_ptr<PreviewFrame> page;
};

} // namespace Kelvor::Brisken::Test
