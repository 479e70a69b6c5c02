#pragma once

#include <QString>

namespace Kelvor::Sorvent {

// Delivers a feedback message. Throws Core::CoreException when it cannot.
class IFeedbackSender {
public:
    virtual ~IFeedbackSender() = default;
    // Returns where the message went, in words the user can follow (here: the file it was saved to).
    virtual QString Send(QString const& message) = 0;
};

} // namespace Kelvor::Sorvent
