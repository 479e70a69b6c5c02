/*
 * Checks how failures and waits reported by the core reach the user, as a text, a warning box and
 * a wait cursor. No box opens: the fixture installs an answer provider that records it in shown
 * and answers Ok. Describe is tested alone with a table of failures, while the handler tests call
 * Throw and Wait and then look at shown, the wait depth and the cursor. What a worker thread
 * reports takes effect only when the GUI thread handles its posted events.
 */
#include "SorventUtil/CoreEventHandlerUI.h"

#include "Crestal/CrestalException.h"

#include "Oskelt/AlertBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Kelvor;
using Sorvent::CoreEventHandlerUI;
using ThrowEvent = Crestal::ICoreEventHandler::ThrowEvent;

namespace {

// What the answer provider keeps of a box, including whether it was asked for on the thread the
// application object lives in.
struct ShownBox {
    QString text;
    Util::AlertBox::Level level;
    bool onGuiThread;
};

class CoreEventHandlerUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provider captures this fixture, so it must not stay installed longer than the
        // fixture lives.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            shown.push_back({box.GetText(), box.GetLevel(), QThread::currentThread() == qApp->thread()});
            return QMessageBox::Ok;
        });
    }
    // An empty provider replaces the lambda; otherwise a box in a later test would write into a
    // destroyed fixture.
    void TearDown() override { Util::AlertBox::SetAnswerProvider({}); }

    std::vector<ShownBox> shown;
};

// Wraps an error without throwing it. The template keeps the error's concrete type, which is what
// lets Describe tell a save failure from a plain runtime_error.
template <typename E>
boost::exception_ptr Failure(E error)
{
    return boost::copy_exception(error);
}

// Attaches the code and the file name to the exception as separate pieces of error information,
// from which the expected sentence has to be put together.
Crestal::CrestalException WithCode(Crestal::CrestalError code, std::string const& file)
{
    Crestal::CrestalException error;
    error << Crestal::TagCrestalErrorCode(code) << TagFilename(file);
    return error;
}

struct DescribeCase {
    char const* name;
    ThrowEvent event;
    QString expected;
};

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

} // namespace

TEST_P(DescribeTest, TheBoxSaysWhatWentWrong)
{
    EXPECT_EQ(CoreEventHandlerUI::Describe(GetParam().event), GetParam().expected);
}

// The rows show which source of text wins. A message in the event beats the exception's own
// "inner"; without one, a known failure gets a full sentence with its path, then come the
// exception's description and its what() text. A null exception pointer still gives a text.
INSTANTIATE_TEST_SUITE_P(
    Failures, DescribeTest,
    ::testing::Values(
        DescribeCase{"MessageFirst",
                     {Failure(std::runtime_error("inner")), "The photo was not saved.", {}},
                     "The photo was not saved."},
        DescribeCase{"CannotOpen",
                     {Failure(WithCode(Crestal::CrestalError::OpenFile, "/p/a.jpg")), {}, {}},
                     "The file \"/p/a.jpg\" cannot be opened: it is damaged or not a photo Brisken can read."},
        DescribeCase{"FolderNotWritable",
                     {Failure(Crestal::SaveFileExceptionSorvent(ioPath("/ro"))), {}, {}},
                     "The folder \"/ro\" cannot be written to."},
        DescribeCase{"OwnDescription", {Failure(Exception() << TagDescription("disk full")), {}, {}}, "disk full"},
        DescribeCase{"ForeignFailure", {Failure(std::runtime_error("bad_alloc")), {}, {}}, "bad_alloc"},
        DescribeCase{"Nothing", {boost::exception_ptr(), {}, {}}, "Unknown error"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(CoreEventHandlerUITest, AFailureIsShownAsAWarningAndThenTheAfterErrorStepRuns)
{
    // Keeps the number of boxes shown each time the step runs. The expected {1} proves both that
    // it ran once and that the box came first; a step run too early would give {0}.
    std::vector<std::size_t> shownWhenAfterErrorRan;
    CoreEventHandlerUI handler(nullptr, [&] { shownWhenAfterErrorRan.push_back(shown.size()); });

    handler.Throw({Failure(Exception() << TagDescription("disk full")), {}, {}});

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "disk full");
    EXPECT_EQ(shown[0].level, Util::AlertBox::Warning);
    EXPECT_EQ(shownWhenAfterErrorRan, std::vector<std::size_t>{1});
}

TEST_F(CoreEventHandlerUITest, EventsFromAWorkerAreShownOnTheGuiThread)
{
    CoreEventHandlerUI handler(nullptr);

    std::thread worker([&] {
        handler.Wait(true);
        handler.Throw({Failure(Exception() << TagDescription("from the worker")), {}, {}});
        handler.Wait(false);
    });
    // After the join the worker can no longer touch shown, so reading it here is no race. It is
    // still empty, because the box waits for the GUI thread.
    worker.join();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(handler.GetWaitDepth(), 0);

    // Delivers the events posted to this handler without running an event loop. They are handled
    // in the order they were posted, so the wait begins, the box is shown and the wait ends, which
    // leaves the depth at 0.
    QCoreApplication::sendPostedEvents(&handler);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "from the worker");
    EXPECT_TRUE(shown[0].onGuiThread);
    EXPECT_EQ(handler.GetWaitDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CoreEventHandlerUITest, WaitsNestAndNeverOutliveTheHandler)
{
    // Held by a pointer so that the test can destroy the handler while a wait is still open.
    auto handler = std::make_unique<CoreEventHandlerUI>(nullptr);
    handler->Wait(false); // an end without a start changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    handler->Wait(true);
    handler->Wait(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two starts and one end leave one wait open, so the cursor must stay.
    handler->Wait(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // The last wait was not ended, so the destructor has to take the cursor back.
    handler.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
