#include <QApplication>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Every test executable runs with a QApplication on the offscreen platform, so widget,
// event-loop and timer code behaves as in the program.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_WARNING;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
