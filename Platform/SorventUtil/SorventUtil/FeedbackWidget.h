#pragma once

#include "SorventUtil/IFeedbackSender.h"

#include <QFrame>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace Kelvor::Sorvent {

// The feedback form: a text and a Send button. `sent()` comes only after the sender delivered the
// message; the user is told where it went, or why it could not go.
class FeedbackWidget : public QFrame {
    Q_OBJECT
public:
    explicit FeedbackWidget(QWidget* parent);

    void SetSender(std::shared_ptr<IFeedbackSender> sender);
    QPlainTextEdit* Text() const { return m_text; }
    QToolButton* SendButton() const { return m_send; }
    QLabel* Status() const { return m_status; }

signals:
    void sent();

private:
    void OnSend();

    std::shared_ptr<IFeedbackSender> m_sender;
    QPlainTextEdit* m_text = nullptr;
    QToolButton* m_send = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace Kelvor::Sorvent
