/*
 * Sends one event to the statistics handler that writes to glog and checks the text of the line it
 * leaves. A sink registered with glog catches what is logged in between, keeping info lines only.
 * The settings are passed with the launch mode first, while the expected line follows the order of
 * the keys in the map.
 */
#include "Crestal/LogStatisticsEventHandler.h"

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace Kelvor::Crestal;

namespace {

class InfoSink : public google::LogSink {
public:
    void send(google::LogSeverity severity, char const*, char const*, int, google::LogMessageTime const&,
              char const* message, size_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (severity == google::GLOG_INFO)
            lines.emplace_back(message, length);
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};

} // namespace

TEST(LogStatisticsEventHandlerTest, EventsGoToTheLogInKeyOrder)
{
    int const previous = FLAGS_minloglevel;
    // glog drops messages below this level before sinks see them, so it is lowered for the event
    // and restored afterwards.
    FLAGS_minloglevel = google::GLOG_INFO;
    InfoSink sink;
    google::AddLogSink(&sink);

    auto handler = LogStatisticsEventHandler::Create();
    handler->Event(IStatisticsEventHandler::NAME_DELETE_ITEMS,
                   {{IStatisticsEventHandler::KEY_LAUNCH_MODE, IStatisticsEventHandler::VAL_LAUNCH_MODE_MAIN_MENU},
                    {IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT, "3"}});

    // glog holds the bare pointer, so the sink leaves before it is destroyed, and before an ASSERT
    // could return early.
    google::RemoveLogSink(&sink);
    FLAGS_minloglevel = previous;
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], "Statistics event " + IStatisticsEventHandler::NAME_DELETE_ITEMS + " " +
                                 IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT + "=3 " +
                                 IStatisticsEventHandler::KEY_LAUNCH_MODE + "=" +
                                 IStatisticsEventHandler::VAL_LAUNCH_MODE_MAIN_MENU);
}
