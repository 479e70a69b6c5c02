#pragma once

#include <QPointer>

namespace Kelvor::App {
class SingleInstance;
}

namespace Kelvor::Brisken {

class Application;

// The program from start to exit: 0 at once while an installer of the program runs, 0 after a normal
// end, 1 when start-up or the event loop failed, otherwise the event loop's code. `argc` must outlive
// the call (the Qt application keeps it).
int RunBrisken(int& argc, char** argv);

// True when an argument, the program path included, is exactly "--restart".
bool IsRestart(int argc, char** argv);

// Takes the single-instance identifier of the customisation values for this process, waiting up to
// 1000 ms (10000 ms after a restart) for a previous instance to end; null when it kept running,
// after asking it to come to the front.
QPointer<App::SingleInstance> CreateSingleInstance(Application* application, bool restart);

} // namespace Kelvor::Brisken
