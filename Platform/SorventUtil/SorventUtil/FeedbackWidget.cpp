/*
 * Offers a text box with a send button and passes the text to the sender given by SetSender.
 * OnSend either shows in the status label why nothing was sent or, after success, names the saved
 * file in a box and then emits sent. Without a sender the widget can still be shown, but it
 * answers a message with a refusal. A failing Send is expected to throw, and the exception ends
 * here.
 */
#include "SorventUtil/FeedbackWidget.h"

#include "Oskelt/AlertBox.h"
#include "Velmora/Exception.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Kelvor::Sorvent {

FeedbackWidget::FeedbackWidget(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Tell us what you think of the program"), this);
    title->setObjectName(QStringLiteral("labelFeedbackTitle"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("textFeedback"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labelFeedbackStatus"));
    m_status->setWordWrap(true);
    m_send = new QToolButton(this);
    m_send->setObjectName(QStringLiteral("buttonSendFeedback"));
    m_send->setText(tr("Send"));
    layout->addWidget(title);
    // Stretch 1 gives the editor the spare height; the other rows take what they need.
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_send, 0, Qt::AlignRight);
    connect(m_send, &QToolButton::clicked, this, &FeedbackWidget::OnSend);
}

void FeedbackWidget::SetSender(std::shared_ptr<IFeedbackSender> sender)
{
    m_sender = std::move(sender);
}

void FeedbackWidget::OnSend()
{
    // Text of spaces and line breaks alone counts as empty.
    QString const message = m_text->toPlainText().trimmed();
    if (message.isEmpty()) {
        m_status->setText(tr("Please write your feedback first."));
        return;
    }
    if (!m_sender) {
        m_status->setText(tr("Feedback cannot be sent from this computer."));
        return;
    }
    try {
        QString const where = m_sender->Send(message);
        Util::AlertBox box(
            Util::AlertBox::Information, tr("Information"),
            tr("Your feedback was saved to %1. Please attach this file when you write to support.").arg(where),
            QMessageBox::Ok, window());
        box.Exec();
        emit sent();
    } catch (std::exception const& e) {
        // The text stays in the editor, so the user can try again.
        LOG(WARNING) << "Feedback not saved: " << DescriptionOrDefault(e);
        m_status->setText(tr("Feedback cannot be sent: %1").arg(QString::fromStdString(DescriptionOrDefault(e))));
    }
}

} // namespace Kelvor::Sorvent
