/*
 * Asks the user a question through a Qt message box, or hands the box to a process-wide provider
 * that answers in its place. The provider and its mutex are shared by every box, and Exec looks
 * the provider up afresh on each call, so one set after a box is built still answers it.
 */
#include "Oskelt/AlertBox.h"

#include <QPushButton>

#include <mutex>

namespace Kelvor::Util {
namespace {

QMessageBox::Icon IconOf(AlertBox::Level level)
{
    switch (level) {
    case AlertBox::Question:
        return QMessageBox::Question;
    case AlertBox::Warning:
        return QMessageBox::Warning;
    case AlertBox::Critical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

std::mutex& ProviderMutex()
{
    static std::mutex mutex;
    return mutex;
}

AlertBox::AnswerProvider& Provider()
{
    static AlertBox::AnswerProvider provider;
    return provider;
}

// The details button opens and closes the details and answers nothing: clicked, it must not take the
// default button's place, which Enter presses and the theme draws in a bolder text than it was sized for.
void KeepDetailsButtonNoDefault(QMessageBox& box)
{
    for (auto* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole && box.standardButton(button) == QMessageBox::NoButton)
            if (auto* push = qobject_cast<QPushButton*>(button))
                push->setAutoDefault(false);
}

} // namespace

AlertBox::AlertBox(Level level, QString const& title, QString const& text, QMessageBox::StandardButtons buttons,
                   QWidget* parent, Qt::WindowFlags flags)
    : m_level(level), m_box(IconOf(level), title, text, buttons, parent, flags)
{}

AlertBox::~AlertBox() = default;

QMessageBox::StandardButton AlertBox::Exec()
{
    // Copied under the lock but called after it is released, so a provider may itself run another
    // box or replace the provider without deadlocking on the non-recursive mutex.
    AnswerProvider provider;
    {
        std::lock_guard<std::mutex> lock(ProviderMutex());
        provider = Provider();
    }
    if (provider)
        return provider(*this);
    // Done this late because Qt adds the details button only once a detailed text is set, which
    // may follow construction.
    KeepDetailsButtonNoDefault(m_box);
    m_box.exec();
    // A clicked button that is not a standard one comes back as NoButton.
    return m_box.standardButton(m_box.clickedButton());
}

QString AlertBox::GetTitle() const
{
    return m_box.windowTitle();
}
QString AlertBox::GetText() const
{
    return m_box.text();
}
QMessageBox::StandardButtons AlertBox::GetButtons() const
{
    return m_box.standardButtons();
}
QWidget* AlertBox::GetParent() const
{
    return m_box.parentWidget();
}

void AlertBox::SetDefaultButton(QMessageBox::StandardButton button)
{
    m_box.setDefaultButton(button);
}

QMessageBox::StandardButton AlertBox::GetDefaultButton() const
{
    return m_box.standardButton(m_box.defaultButton());
}

void AlertBox::SetAnswerProvider(AnswerProvider provider)
{
    // An empty provider brings the real box back.
    std::lock_guard<std::mutex> lock(ProviderMutex());
    Provider() = std::move(provider);
}

} // namespace Kelvor::Util
