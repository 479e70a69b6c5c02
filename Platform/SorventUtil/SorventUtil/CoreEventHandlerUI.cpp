/*
 * Carries reports of the photo core to the user. Throw, Wait and Saved pass their work to
 * OnOwnThread, which runs it at once on the object's thread or queues it there, so the box, the
 * cursor count and the photoSaved signal are handled on one thread. The failure text comes from
 * Describe, which prefers a ready message and otherwise unpacks the stored exception.
 */
#include "SorventUtil/CoreEventHandlerUI.h"

#include "Oskelt/QueuedCall.h"

#include "Crestal/CrestalException.h"

#include "Oskelt/AlertBox.h"

#include "Velmora/Exception.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

namespace Kelvor::Sorvent {
namespace {

char const* const CONTEXT = "Kelvor::Sorvent::CoreEventHandlerUI";

// Free functions have no tr(), so the class name is given as the translation context by hand.
QString Translate(char const* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

QString FileOf(Exception const& error)
{
    return QString::fromStdString(GetFilename(error));
}

QString DescribeCode(Crestal::CrestalError code, Exception const& error)
{
    switch (code) {
    case Crestal::CrestalError::DecodeFile:
    case Crestal::CrestalError::OpenFile:
        return Translate("The file \"%1\" cannot be opened: it is damaged or not a photo Brisken can read.")
            .arg(FileOf(error));
    case Crestal::CrestalError::SaveFile:
        return Translate("The folder \"%1\" cannot be written to.").arg(FileOf(error));
    case Crestal::CrestalError::CopyFile:
        return Translate("The file \"%1\" cannot be copied.").arg(FileOf(error));
    }
    // Codes without a text of their own fall back to the error's description.
    return QString::fromStdString(DescriptionOrDefault(error));
}

QString DescribeError(boost::exception_ptr const& error)
{
    // An exception_ptr shows its type only by being rethrown. Exception is tried first because it
    // may carry a code; what is neither it nor a std::exception ends as "Unknown error".
    try {
        boost::rethrow_exception(error);
    } catch (Exception const& e) {
        if (auto const* code = boost::get_error_info<Crestal::TagCrestalErrorCode>(e))
            return DescribeCode(*code, e);
        return QString::fromStdString(DescriptionOrDefault(e));
    } catch (std::exception const& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
    }
    return Translate("Unknown error");
}

} // namespace

CoreEventHandlerUI::CoreEventHandlerUI(QWidget* parent, std::function<void()> afterError)
    : m_parent(parent), m_afterError(std::move(afterError))
{}

CoreEventHandlerUI::~CoreEventHandlerUI()
{
    // A wait that never ended must not leave the busy cursor behind.
    while (m_waitDepth > 0)
        ChangeWait(false);
}

QString CoreEventHandlerUI::Describe(ThrowEvent const& event)
{
    if (!event.message.empty())
        return QString::fromStdString(event.message);
    if (!event.error)
        return Translate("Unknown error");
    return DescribeError(event.error);
}

void CoreEventHandlerUI::Throw(ThrowEvent const& event)
{
    // The event is copied into the call, which may run after Throw has returned.
    OnOwnThread([this, event] { ShowFailure(event); });
}

void CoreEventHandlerUI::Wait(bool waiting)
{
    OnOwnThread([this, waiting] { ChangeWait(waiting); });
}

void CoreEventHandlerUI::Saved(SavedEvent const& event)
{
    LOG(INFO) << "Photo " << event.sourcePath << " saved into " << event.writtenPath;
    auto const source = QString::fromStdString(event.sourcePath);
    auto const written = QString::fromStdString(event.writtenPath);
    OnOwnThread([this, source, written] { emit photoSaved(source, written); });
}

void CoreEventHandlerUI::OnOwnThread(std::function<void()> call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    Util::QueueCall(this, std::move(call));
}

void CoreEventHandlerUI::ShowFailure(ThrowEvent const& event)
{
    auto const text = Describe(event);
    LOG(WARNING) << "Photo processing failed: " << text.toStdString();
    Util::AlertBox box(Util::AlertBox::Warning, Translate("Warning"), text, QMessageBox::Ok, m_parent);
    box.Exec();
    if (m_afterError)
        m_afterError();
}

// Qt stacks override cursors, so a start needs its own restore: after two starts and one end the
// depth is 1 and the busy cursor stays.
void CoreEventHandlerUI::ChangeWait(bool waiting)
{
    if (waiting) {
        ++m_waitDepth;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // An end without a start is ignored; restoring here could take away a cursor set by other
    // code.
    if (m_waitDepth == 0)
        return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

} // namespace Kelvor::Sorvent
