#include "WorkspaceFixture.h"

#include "BriskenUI/Engine/Application/DemoInfoProvider.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Hears every tour that is asked for, and lets none start.
class TourListener : public QObject {
    Q_OBJECT
public:
    TourListener()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SHOW_DEMO, this,
                                                 "1OnShowDemo(const QString&, bool&)", false);
    }

    int Asked(QString const& name) const { return static_cast<int>(std::count(asked.begin(), asked.end(), name)); }

    std::vector<QString> asked;

public slots:
    void OnShowDemo(QString const& name, bool& approved)
    {
        asked.push_back(name);
        approved = false;
    }
};

class WorkspaceWindowEventsTest : public WorkspaceFixture {
protected:
    BriskenEvent Raise(BriskenEvent::EventType type)
    {
        BriskenEvent event(type);
        emit emitter->notify(event);
        return event;
    }
};

// The main window closes on a missing answer; the workspace answers every close request itself.
TEST_F(WorkspaceWindowEventsTest, EveryCloseRequestIsAnswered)
{
    BriskenEvent const close = Raise(BriskenEvent::CloseRequested);
    EXPECT_EQ(close.GetBoolValue(BriskenEvent::KEY_IS_ACCEPTED), 1);
}

// Each workspace asks for the first-start tour at its window's first show, and only then.
TEST_F(WorkspaceWindowEventsTest, EachWorkspaceAsksForTheFirstStartTourOnceAtItsFirstShow)
{
    TourListener tours;
    Raise(BriskenEvent::WindowShown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tours.Asked(DemoInfoProvider::DemoTypes::FIRST_START) == 1; }, 5000));
    Raise(BriskenEvent::WindowHidden);
    Raise(BriskenEvent::WindowShown);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(tours.Asked(DemoInfoProvider::DemoTypes::FIRST_START), 1);

    workspace.reset();
    workspace = std::make_unique<WorkspaceWidget>();
    Raise(BriskenEvent::WindowShown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tours.Asked(DemoInfoProvider::DemoTypes::FIRST_START) == 2; }, 5000));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "WorkspaceWindowEventsTest.moc"
