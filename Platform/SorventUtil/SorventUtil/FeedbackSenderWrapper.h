#pragma once

#include "SorventUtil/IFeedbackSender.h"

#include <QObject>

namespace Kelvor::Sorvent {

// The feedback sender of this build: there is no transport, so each message is saved as a text file
// "Feedback-<yyyyMMdd-hhmmss>.txt" in the "Feedback" sub-folder of the data folder (BRISKEN_DATA_DIR),
// for the user to attach when writing to support. An existing file is never overwritten.
class FeedbackSenderWrapper : public QObject, public IFeedbackSender {
    Q_OBJECT
public:
    explicit FeedbackSenderWrapper(QObject* parent = nullptr);
    QString Send(QString const& message) override;
};

} // namespace Kelvor::Sorvent
