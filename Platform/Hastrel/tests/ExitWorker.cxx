// Ends in one of two ways, for the tests of what the sanitized build reports at exit: "plugin" loads
// the test effect plug-in through the core manager and ends as the program does; "leak" leaks one
// QObject of its own, a fault the leak report must name.

#include "Hastrel/CoreManager.h"

#include <QCoreApplication>
#include <QObject>

#include <cstring>

namespace {

class LeakedProbe : public QObject {
public:
    int payload[8] = {};
};

// Where the leaked object's address is dropped, so that the compiler keeps the allocation.
LeakedProbe* volatile g_dropped = nullptr;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    if (std::strcmp(argv[1], "plugin") == 0) {
        Kelvor::Core::CoreManager::Instance().LoadPlugin(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (std::strcmp(argv[1], "leak") == 0) {
        g_dropped = new LeakedProbe;
        g_dropped = nullptr;
        return 0;
    }
    return 2;
}
