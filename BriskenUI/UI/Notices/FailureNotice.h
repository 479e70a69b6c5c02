#pragma once

#include <QString>

#include <exception>

namespace Kelvor::Brisken {

// The last answer to a failure that nothing nearer handles: it is logged with its text at once, and
// one warning box tells the person once the event loop turns (failures meanwhile join that box), so
// that the window goes on from where it was.
class FailureNotice {
public:
    // `doing` names the command that failed, for the log.
    static void Report(char const* doing, std::exception_ptr const& error);
    // The failure's own text: the description it carries, or what it says.
    static QString Describe(std::exception_ptr const& error);
    // The text of the box, for the tests.
    static QString Text();
};

} // namespace Kelvor::Brisken
