#pragma once

#include <memory>
#include <stdexcept>

class QWidget;

namespace Kelvor::Brisken {

class Application;
class MainWindow;
class Mediator;

// Ends a second start that has asked the running copy to come to the front: nothing to tell the user.
class OtherInstanceRunning : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Raises the window for a second start: a minimised window comes back in the state it had before.
void BringToFront(QWidget* window);

// The three objects that make the running program, built in their fixed order and torn down in
// the reverse one (main window, mediator, application object).
class Program {
public:
    Program();
    ~Program();

    // Everything up to the shown main window. Throws whatever a step throws; the caller tears down.
    void StartUp(int& argc, char** argv);
    // The event loop, then the orderly end; returns the loop's exit code.
    int Exec();
    void TearDown();
    // Ends the program with failure: the event loop ends now, or at once when it has not begun.
    void EndWithFailure();

    Application* GetApplication() const { return m_application.get(); }
    Mediator* GetMediator() const { return m_mediator.get(); }
    MainWindow* GetMainWindow() const { return m_window.get(); }

private:
    std::unique_ptr<Application> m_application;
    std::unique_ptr<Mediator> m_mediator;
    std::unique_ptr<MainWindow> m_window;
    bool m_endWithFailure = false;
};

} // namespace Kelvor::Brisken
