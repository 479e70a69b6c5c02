/*
 * Raises info-tip requests against an InfoTipController that has a real main window, and checks
 * when the balloon appears and what makes it go. Show passes a request straight to the controller,
 * takes the balloon from GetCurrentTip and turns the event loop once. The tests then move, resize,
 * click, start a tour or change the application state. A hidden balloon is deleted later, not at
 * once, so the tests hold it through a QPointer and accept either a null pointer or an invisible
 * widget. DeleteHidden forces the pending deletions where a test depends on them.
 */
#include "EventEmitter.h"

#include "BriskenUI/Engine/Application/BriskenEventHandlerList.h"
#include "BriskenUI/Engine/Application/InfoTipBriskenEvent.h"
#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"
#include "BriskenUI/Engine/Application/InfoTipController.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

class CountingTip : public Sorvent::IToolTipProvider {
public:
    QString GetDescription() const override { return "A tip"; }
    QString GetSettingsName() const override { return {}; }
    std::function<void()> GetOnClickHandler() override
    {
        // The handler captures this object, so the tip must outlive any balloon that can still
        // call it.
        return [this] { ++clicks; };
    }
    int clicks = 0;
};

// Announces tours as the onboarding controller does.
class TourStarter : public QObject {
    Q_OBJECT
public:
    TourStarter()
    {
        // SIGNAL matches the signature as text at run time, so a misspelt name compiles. The
        // result is kept for the test to assert on.
        registered = Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DEMO_MODE_ACTIVATED, this,
                                                             SIGNAL(activateDemoMode()), false);
    }
    bool registered = false;

signals:
    void activateDemoMode();
};

class InfoTipControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        window.resize(400, 300);
        anchor = new QWidget(&window);
        anchor->setGeometry(10, 10, 50, 20);
        App::Application::SetMainWindow(&window);
        window.show();
        controller = std::make_unique<InfoTipController>(nullptr);
        controller->SetAnchorWidget(anchor);
    }

    void TearDown() override
    {
        // Balloons must go before the tip they show.
        delete controller->GetCurrentTip();
        // Balloons replaced or hidden during the test may still be waiting for deletion; they go
        // here, while the tip and the window still exist.
        DeleteHidden();
        controller.reset();
        App::Application::SetMainWindow(nullptr);
        Util::ObjectsConnector::Reset();
    }

    // Raises a request and lets the balloon appear on the next turn of the event loop.
    QPointer<InfoTipBriskenWidget> Show(QWidget* parent = nullptr)
    {
        InfoTipBriskenEvent request(&tip, Sorvent::POSITION_BOTTOM, parent);
        controller->HandleBriskenEvent(request);
        // Taken before the event loop turns, so the pointer follows this very balloon and becomes
        // null if it is deleted.
        QPointer<InfoTipBriskenWidget> balloon(controller->GetCurrentTip());
        QCoreApplication::processEvents();
        return balloon;
    }

    // processEvents leaves deferred deletions pending when no event loop is running, so they are
    // sent explicitly. A null receiver means those of every object.
    static void DeleteHidden() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget window;
    QWidget* anchor = nullptr;
    CountingTip tip;
    std::unique_ptr<InfoTipController> controller;
};

TEST_F(InfoTipControllerTest, ASecondRequestHidesTheFirstBalloon)
{
    auto first = Show();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->GetText(), "A tip");
    auto second = Show(anchor);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(InfoTipControllerTest, OtherEventsShowNothing)
{
    // An event with the right type but of the plain class carries no tip, so the type alone must
    // not raise a balloon.
    BriskenEvent plain(BriskenEvent::ShowInfoTip);
    controller->HandleBriskenEvent(plain);
    BriskenEvent other(BriskenEvent::WindowShown);
    controller->HandleBriskenEvent(other);
    EXPECT_EQ(controller->GetCurrentTip(), nullptr);
}

TEST_F(InfoTipControllerTest, MovingOrResizingTheMainWindowHidesTheBalloon)
{
    auto balloon = Show();
    ASSERT_TRUE(balloon && balloon->isVisible());
    window.move(window.pos() + QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!balloon || !balloon->isVisible());

    // The move used up the first balloon, so the resize needs its own. That it appears also shows
    // that the controller still works after a hide.
    auto next = Show();
    ASSERT_TRUE(next && next->isVisible());
    window.resize(420, 320);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!next || !next->isVisible());
}

TEST_F(InfoTipControllerTest, ClickingTheBalloonRunsTheTipsHandler)
{
    auto balloon = Show();
    ASSERT_TRUE(balloon);
    QTest::mouseClick(balloon.data(), Qt::LeftButton);
    EXPECT_EQ(tip.clicks, 1);
}

TEST_F(InfoTipControllerTest, ATourStartHidesTheBalloon)
{
    TourStarter tour;
    ASSERT_TRUE(tour.registered);
    // No balloon exists yet, so this first start checks that the controller copes with having
    // nothing to hide.
    emit tour.activateDemoMode();
    auto balloon = Show();
    ASSERT_TRUE(balloon && balloon->isVisible());
    emit tour.activateDemoMode();
    EXPECT_TRUE(!balloon || !balloon->isVisible());
}

TEST_F(InfoTipControllerTest, TheOldBalloonsDeletionLeavesTheNewBalloonWatchingTheWindow)
{
    auto first = Show();
    auto second = Show();
    // The first balloon is already hidden but is destroyed only here, after the second is up. If
    // its end also stopped the watch on the window, the move below would leave the second visible.
    DeleteHidden();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second && second->isVisible());
    window.move(window.pos() + QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!second || !second->isVisible());
}

TEST_F(InfoTipControllerTest, AfterTheBalloonIsGoneAMoveChangesNothing)
{
    auto balloon = Show();
    // Hidden directly and not through the controller, which must still forget the balloon once it
    // is deleted.
    balloon->hide();
    DeleteHidden();
    EXPECT_EQ(controller->GetCurrentTip(), nullptr);
    window.move(window.pos() + QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->GetCurrentTip(), nullptr);
}

TEST_F(InfoTipControllerTest, ARequestRaisedOnTheBusReachesTheControllerThroughTheHandlerList)
{
    BriskenEventHandlerList handlers(nullptr);
    handlers.AddHandler(controller.get());
    EventEmitter emitter;
    ASSERT_TRUE(emitter.registered);
    // The position differs from the one Show uses, so the check below proves it came from this
    // request. The balloon is read right after the emit, so delivery has to be synchronous.
    InfoTipBriskenEvent request(&tip, Sorvent::POSITION_TOP, nullptr);
    emit emitter.notify(request);
    QPointer<InfoTipBriskenWidget> balloon(controller->GetCurrentTip());
    QCoreApplication::processEvents();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->GetPosition(), Sorvent::POSITION_TOP);
    handlers.DeleteHandler(controller.get());
}

TEST_F(InfoTipControllerTest, LeavingTheApplicationHidesTheBalloon)
{
    auto balloon = Show();
    ASSERT_TRUE(balloon && balloon->isVisible());
    // Emitting the signal by hand leaves the real application state alone. Becoming active must
    // keep the balloon; only the change to inactive hides it.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(balloon->isVisible());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(!balloon || !balloon->isVisible());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "InfoTipControllerTest.moc"
