#include "EventEmitter.h"

#include "BriskenUI/Engine/Application/BriskenEventHandlerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

using Event = BriskenEvent;

TEST(BriskenEventTest, AbsentKeysReadAsTheirDefaults)
{
    Event event(Event::CloseRequested);
    EXPECT_EQ(event.GetBoolValue(Event::KEY_IS_ACCEPTED), -1);
    EXPECT_EQ(event.GetIntValue(Event::KEY_LAUNCH_MODE, -1), -1);
    EXPECT_TRUE(event.GetStringValue(Event::KEY_ID).isEmpty());
    EXPECT_EQ(event.GetBriskenState(Event::KEY_STATE), BriskenState::Default);
    EXPECT_TRUE(event.GetSearchInfoRecord(Event::KEY_SEARCH).name.isEmpty());
}

TEST(BriskenEventTest, StoredValuesReadBackConverted)
{
    Event event(Event::StateChanged);
    event.SetValue(Event::KEY_IS_ACCEPTED, QVariant(false));
    event.SetValue(Event::KEY_FORCE, QVariant(1));
    event.SetValue(Event::KEY_LAUNCH_MODE, QVariant("not a number"));
    event.SetValue(Event::KEY_STATE, QVariant::fromValue(BriskenState::ViewArchive));
    event.SetValue(Event::KEY_SECOND_ID, QVariant(static_cast<int>(BriskenState::ViewTag)));
    EXPECT_EQ(event.GetBoolValue(Event::KEY_IS_ACCEPTED), 0);
    EXPECT_EQ(event.GetBoolValue(Event::KEY_FORCE), 1);
    EXPECT_EQ(event.GetIntValue(Event::KEY_LAUNCH_MODE, -1), 0);
    EXPECT_EQ(event.GetBriskenState(Event::KEY_STATE), BriskenState::ViewArchive);
    EXPECT_EQ(event.GetBriskenState(Event::KEY_SECOND_ID), BriskenState::ViewTag);
    EXPECT_EQ(Event::KEY_LAUNCH_MODE, "LAUNCH_MODE");
    EXPECT_EQ(Event::KEY_VALUE, "VALUE");
    EXPECT_EQ(Event::KEY_NEED_REPEAT, "NEED_REPEAT");
}

TEST(BriskenEventTest, AMovedPayloadLeavesItsSourceEmptyAndACopiedOneIsShared)
{
    QMap<QString, QVariant> payload{{Event::KEY_ID, "a"}};
    Event shared(Event::TreeItemClicked, payload);
    shared.SetValue(Event::KEY_FORCE, QVariant(1));
    EXPECT_EQ(payload.size(), 1);

    Event moved(Event::TreeItemClicked, std::move(payload));
    EXPECT_TRUE(payload.isEmpty());
    EXPECT_EQ(moved.GetStringValue(Event::KEY_ID), "a");
}

// Records the order of calls and runs an action of the test inside its handling.
class RecordingHandler : public IBriskenEventHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(calls) {}

    void HandleBriskenEvent(BriskenEvent& event) override
    {
        m_calls.push_back(m_name + ":" + std::to_string(event.GetType()));
        if (action) {
            auto run = std::move(action);
            run(event);
        }
    }

    std::function<void(BriskenEvent&)> action;

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

// Empties the process-wide bus before the fixture's objects register and after they are gone.
struct FreshBus {
    FreshBus() { Util::ObjectsConnector::Reset(); }
    ~FreshBus() { Util::ObjectsConnector::Reset(); }
};

class BriskenEventHandlerListTest : public ::testing::Test {
protected:
    void Raise(Event::EventType type)
    {
        Event event(type);
        emitter.notify(event);
    }

    FreshBus bus;
    BriskenEventHandlerList list{nullptr};
    EventEmitter emitter;
    std::vector<std::string> calls;
    RecordingHandler first{"first", calls};
    RecordingHandler second{"second", calls};
    RecordingHandler third{"third", calls};
};

TEST_F(BriskenEventHandlerListTest, HandlersAddedTwiceOverTheBusAreCalledOnceInOrder)
{
    ASSERT_TRUE(emitter.registered);
    emitter.addBriskenEventHandler(&second);
    emitter.addBriskenEventHandler(&first);
    emitter.addBriskenEventHandler(&second);
    emitter.addBriskenEventHandler(nullptr);

    Raise(Event::WindowShown);

    EXPECT_EQ(calls, (std::vector<std::string>{"second:5", "first:5"}));
}

TEST_F(BriskenEventHandlerListTest, RemovingAnUnknownOrNullHandlerChangesNothing)
{
    list.AddHandler(&first);
    emitter.deleteBriskenEventHandler(&second);
    emitter.deleteBriskenEventHandler(nullptr);
    Raise(Event::WindowHidden);
    emitter.deleteBriskenEventHandler(&first);
    Raise(Event::WindowHidden);

    EXPECT_EQ(calls, std::vector<std::string>{"first:6"});
}

TEST_F(BriskenEventHandlerListTest, HandlersAnswerThroughThePayload)
{
    list.AddHandler(&first);
    list.AddHandler(&second);
    first.action = [](BriskenEvent& event) { event.SetValue(BriskenEvent::KEY_IS_ACCEPTED, QVariant(false)); };
    int seenBySecond = -2;
    second.action = [&](BriskenEvent& event) { seenBySecond = event.GetBoolValue(BriskenEvent::KEY_IS_ACCEPTED); };

    Event event(Event::CloseRequested);
    emitter.notify(event);

    EXPECT_EQ(seenBySecond, 0);
    EXPECT_EQ(event.GetBoolValue(BriskenEvent::KEY_IS_ACCEPTED), 0);
}

TEST_F(BriskenEventHandlerListTest, ChangesDuringAPassTakeEffectWithTheNextEvent)
{
    list.AddHandler(&first);
    list.AddHandler(&second);
    first.action = [&](BriskenEvent&) {
        list.DeleteHandler(&second);
        list.AddHandler(&third);
    };

    Raise(Event::TreeItemClicked);
    Raise(Event::StateChanged);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "second:0", "first:9", "third:9"}));
}

TEST_F(BriskenEventHandlerListTest, ANestedEventIsHandledCompletelyBeforeTheOuterPassGoesOn)
{
    list.AddHandler(&first);
    list.AddHandler(&second);
    first.action = [&](BriskenEvent&) { Raise(Event::ForceSetPreviewModel); };

    Raise(Event::TreeItemClicked);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "first:1", "second:1", "second:0"}));
}

TEST_F(BriskenEventHandlerListTest, AThrowingHandlerEndsThePassAndTheListStaysUsable)
{
    list.AddHandler(&first);
    list.AddHandler(&second);
    first.action = [](BriskenEvent&) { throw std::runtime_error("handler failed"); };

    EXPECT_THROW(Raise(Event::WindowShown), std::runtime_error);
    Raise(Event::WindowHidden);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:5", "first:6", "second:6"}));
}

} // namespace
} // namespace Kelvor::Brisken::Test
