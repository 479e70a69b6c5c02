/*
 * Checks two static helpers, one that asks a question in a message box and one that forwards a
 * statistics event. No person answers the box: a provider installed in Util::AlertBox receives it
 * and returns the button. Events land in a recording sink that hangs on a TestUIController. The
 * main window and the provider are set through static calls and outlast a test, so the fixture
 * clears both afterwards.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/BriskenState.h"

#include "BriskenInt/IUIController.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Quolm/Application.h"

#include "TestUIController.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Keeps a copy of each event in order of arrival, so a test can check the number of events as well
// as their parameters.
class RecordingSink : public Crestal::IStatisticsEventHandler {
public:
    void Event(std::string const& name, std::map<std::string, std::string> const& params) override
    {
        events.emplace_back(name, params);
    }
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

class ControllerBriskenHelperTest : public ::testing::Test {
protected:
    void SetUp() override { App::Application::SetMainWindow(&m_mainWindow); }
    // The provider of the message box test refers to locals of that test, so it must not stay
    // installed. The window pointer is withdrawn before m_mainWindow is destroyed.
    void TearDown() override
    {
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetMainWindow(nullptr);
    }

    QWidget m_mainWindow;
};

TEST_F(ControllerBriskenHelperTest, AMessageBoxAsksOverTheMainWindowAndReturnsTheAnswer)
{
    struct Seen {
        Util::AlertBox::Level level;
        QString title, text;
        QMessageBox::StandardButtons buttons;
        QWidget* parent;
        QMessageBox::StandardButton defaultButton;
    };
    std::vector<Seen> seen;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        seen.push_back(
            {box.GetLevel(), box.GetTitle(), box.GetText(), box.GetButtons(), box.GetParent(), box.GetDefaultButton()});
        return QMessageBox::No;
    });

    auto const answer = ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Warning, "Attention", "Delete?",
                                                                QMessageBox::Yes | QMessageBox::No);

    EXPECT_EQ(answer, QMessageBox::No);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].level, Util::AlertBox::Warning);
    EXPECT_EQ(seen[0].title, "Attention");
    EXPECT_EQ(seen[0].text, "Delete?");
    EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // The call passes no parent, so the helper itself must have picked the main window set in
    // SetUp.
    EXPECT_EQ(seen[0].parent, &m_mainWindow);
    EXPECT_EQ(seen[0].defaultButton, QMessageBox::NoButton);
}

TEST_F(ControllerBriskenHelperTest, StatisticsReachTheWorkspaceSinkAndAreDroppedWithoutOne)
{
    RecordingSink sink;
    TestUIController withSink;
    withSink.sink = &sink;
    ControllerBriskenHelper::SendStatistics(withSink, Crestal::IStatisticsEventHandler::NAME_DELETE_ITEMS,
                                            {{Crestal::IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT, "3"}});
    TestUIController withoutSink;
    ControllerBriskenHelper::SendStatistics(withoutSink, Crestal::IStatisticsEventHandler::NAME_DELETE_ITEMS, {});

    // Two sends leave one event: the second went to a controller whose sink was never set and must
    // be dropped quietly.
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].first, Crestal::IStatisticsEventHandler::NAME_DELETE_ITEMS);
    EXPECT_EQ(sink.events[0].second.at(Crestal::IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "3");
}

} // namespace
} // namespace Kelvor::Brisken::Test
