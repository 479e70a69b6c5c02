/*
 * Checks the order in which a back stack runs its entries, when it keeps or drops them, and what
 * an Initializer holds by default and after a move. The stack tests push entries whose callbacks
 * leave a record, take steps, and then compare that record with the expected one. ExecuteTop runs
 * a step at once, whereas Back only schedules one, so a test that uses Back must let the event
 * loop run before it looks for an effect.
 */
#include "BriskenUI/UI/Navigation/BackStack.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "TestSupport/LogCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using T = BackFunctionType;

// A stack whose entries write their name into `calls` and answer as told.
class BackStackTest : public ::testing::Test {
protected:
    enum class Answer { Yes, No, Throw };

    void Push(std::string name, T type, Answer answer = Answer::Yes, S state = S::ViewAllAlbums)
    {
        stack.Add(std::make_unique<BackStackItem>(
            Initializer(QString::fromStdString(name), QString()),
            [this, name, answer](Initializer const& init) {
                // The name is recorded before the answer is given, so an entry that refuses or
                // throws still shows up in calls.
                calls.push_back(name);
                selections.push_back(init.selected);
                if (answer == Answer::Throw)
                    VELMORA_THROW(DataSourceException, "no such album");
                return answer == Answer::Yes;
            },
            state, type));
    }

    BackStack stack;
    std::vector<std::string> calls;
    std::vector<std::vector<QString>> selections;
};

TEST_F(BackStackTest, TwoBackCallsInOneTurnRunOneStep)
{
    Push("a", T::Single);
    Push("b", T::Single);

    stack.Back();
    // The second call comes before the event loop has run the first step, so both end in the same
    // one: "b" runs and "a" stays.
    stack.Back();
    EXPECT_TRUE(calls.empty());
    QCoreApplication::processEvents();

    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_FALSE(stack.IsEmpty());
}

TEST_F(BackStackTest, ChainedEntriesGoInOneStepAndStopAtASingleOne)
{
    // Only this entry has the state ViewAlbum; the chained ones keep the default, so GetLastState
    // below proves which entry is left.
    Push("single", T::Single, Answer::Yes, S::ViewAlbum);
    Push("c1", T::Chained);
    Push("c2", T::Chained);
    Push("c3", T::Chained);

    stack.ExecuteTop();

    EXPECT_EQ(calls, (std::vector<std::string>{"c3", "c2", "c1"}));
    ASSERT_FALSE(stack.IsEmpty());
    EXPECT_EQ(stack.GetLastState(), S::ViewAlbum);
}

TEST_F(BackStackTest, AChainedEntryAboveASingleOnePopsAlone)
{
    Push("single", T::Single);
    Push("chained", T::Chained);

    stack.ExecuteTop();

    EXPECT_EQ(calls, std::vector<std::string>{"chained"});
    EXPECT_FALSE(stack.IsEmpty());
}

TEST_F(BackStackTest, ARefusedReturnKeepsItsEntryForTheNextTry)
{
    Push("refuses", T::Single, Answer::No);

    stack.ExecuteTop();
    // The second step shows that the entry was kept: had the first one dropped it, calls would
    // hold a single name.
    stack.ExecuteTop();

    EXPECT_EQ(calls, (std::vector<std::string>{"refuses", "refuses"}));
    EXPECT_FALSE(stack.IsEmpty());
}

TEST_F(BackStackTest, AReturnThatCannotReadTheCatalogueIsDroppedAndTheNextOneRuns)
{
    Push("below", T::Single);
    Push("throws", T::Single, Answer::Throw);
    TestSupport::LogCapture log(google::GLOG_WARNING);

    // One step empties the stack: "throws" is dropped, then "below" answers yes and is popped too.
    stack.ExecuteTop();

    EXPECT_EQ(calls, (std::vector<std::string>{"throws", "below"}));
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_TRUE(log.Contains("BackImpl exception: no such album"));
}

TEST_F(BackStackTest, AddSelectedReachesEveryEntry)
{
    // Both entries are chained so that one ExecuteTop runs them both and each records its own
    // selection.
    Push("a", T::Chained);
    Push("b", T::Chained);

    stack.AddSelected("photo");
    stack.ExecuteTop();

    EXPECT_EQ(selections, (std::vector<std::vector<QString>>{{"photo"}, {"photo"}}));
}

TEST_F(BackStackTest, AStepOnAnEmptyOrResetStackDoesNothing)
{
    Push("a", T::Single);
    stack.Back();
    // The step is already scheduled when the stack is emptied, so it finds nothing to run once the
    // loop delivers it.
    stack.ResetStack();

    QCoreApplication::processEvents();
    stack.ExecuteTop();

    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(BackStackLifetimeTest, AStepScheduledForADestroyedStackDoesNothing)
{
    bool ran = false;
    {
        // The inner scope destroys the stack while its step is still pending. The flag lives
        // outside, so a callback that ran after all would be seen.
        BackStack stack;
        stack.Add(std::make_unique<BackStackItem>(
            Initializer(), [&ran](Initializer const&) { return ran = true; }, S::ViewAllPhoto, T::Single));
        stack.Back();
    }

    QCoreApplication::processEvents();

    EXPECT_FALSE(ran);
}

TEST(InitializerTest, AMovedFromInitializerIsEmpty)
{
    Initializer source("id", "second", std::vector<QString>{"a"}, [] {});
    source.launchMode = LaunchMode::TileDoubleClick;

    Initializer const target(std::move(source));

    EXPECT_TRUE(source.id.isEmpty());
    EXPECT_TRUE(source.secondId.isEmpty());
    EXPECT_TRUE(source.selected.empty());
    EXPECT_FALSE(source.callback);
    EXPECT_EQ(target.id, "id");
    EXPECT_EQ(target.selected, std::vector<QString>{"a"});
    EXPECT_EQ(target.launchMode, LaunchMode::TileDoubleClick);
}

TEST(InitializerTest, DefaultsAreAnUndefinedLaunchAndAForcedPreviewModel)
{
    Initializer const init;

    EXPECT_EQ(init.launchMode, LaunchMode::Undefined);
    EXPECT_TRUE(init.forcePreviewModel);
    // A default Initializer carries a callback that is set, unlike a moved-from one.
    ASSERT_TRUE(init.callback);
}

} // namespace
} // namespace Kelvor::Brisken
