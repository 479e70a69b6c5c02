/*
 * Carries a signal from its handler into the event loop: OnSignal writes a byte to a socket pair,
 * and a notifier reads it and emits terminationRequested. The detour is needed because a signal
 * handler may call only async-signal-safe functions, which write is and emitting a Qt signal is
 * not.
 */
#include "Varnett/TerminationWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Kelvor::App {
namespace {

// Global because a handler gets no pointer to an object. The pair is made once, stays open, and is
// used again by a later watcher.
int g_pipe[2] = {-1, -1};

void OnSignal(int)
{
    char const byte = 1;
    [[maybe_unused]] ssize_t const written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

class TerminationWatcher::Impl {
public:
    explicit Impl(TerminationWatcher& owner)
    {
        // Without a pair the notifier stays null and the signals keep their previous effect.
        if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
            return;
        notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &owner, [&owner] {
            char byte = 0;
            // The byte must be taken out, or the notifier would fire again and again.
            [[maybe_unused]] ssize_t const read = ::read(g_pipe[0], &byte, 1);
            emit owner.terminationRequested();
        });
        // The handlers are installed last, when the pair and the notifier are ready to receive a
        // byte.
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &previousTerm);
        ::sigaction(SIGINT, &action, &previousInt);
    }

    ~Impl()
    {
        if (!notifier)
            return;
        ::sigaction(SIGTERM, &previousTerm, nullptr);
        ::sigaction(SIGINT, &previousInt, nullptr);
    }

    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previousTerm {};
    struct sigaction previousInt {};
};

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent), m_impl(std::make_unique<Impl>(*this))
{}

TerminationWatcher::~TerminationWatcher() = default;

} // namespace Kelvor::App
