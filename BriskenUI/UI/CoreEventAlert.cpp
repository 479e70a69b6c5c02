/*
 * Turns a failure event into readable text, logs it and shows it in a warning box. The text comes
 * from the event's own message if it has one, otherwise from the stored exception, which is
 * rethrown to find out its type. A generic text covers the cases where neither helps.
 */
#include "BriskenUI/UI/CoreEventAlert.h"

#include "Crestal/CrestalException.h"
#include "Oskelt/AlertBox.h"
#include "Quolm/Application.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

char const* const CONTEXT = "Kelvor::Brisken::CoreEventAlert";

QString DescribeError(boost::exception_ptr const& error)
{
    // Rethrowing is how the stored exception gets its type back. Handlers are tried from the top,
    // so the specific save failure must stay above std::exception; anything else falls through to
    // the generic text.
    try {
        boost::rethrow_exception(error);
    } catch (Crestal::SaveFileExceptionSorvent const& e) {
        return QCoreApplication::translate(CONTEXT, "The folder \"%1\" cannot be written to.")
            .arg(QString::fromStdString(GetFilename(e)));
    } catch (std::exception const& e) {
        return QString::fromStdString(DescriptionOrDefault(e));
    } catch (...) {
    }
    return QCoreApplication::translate(CONTEXT, "Unknown error");
}

} // namespace

QString CoreEventAlert::Describe(ThrowEvent const& event)
{
    if (!event.message.empty())
        return QString::fromStdString(event.message);
    // boost::rethrow_exception requires a non-null pointer, so an empty one is answered before
    // DescribeError is reached.
    if (!event.error)
        return QCoreApplication::translate(CONTEXT, "Unknown error");
    return DescribeError(event.error);
}

void CoreEventAlert::Throw(ThrowEvent const& event)
{
    auto const text = Describe(event);
    // Logged before the box runs, so the entry does not wait for the user to close it.
    LOG(WARNING) << "Photo processing failed: " << text.toStdString();
    Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate(CONTEXT, "Warning"), text, QMessageBox::Ok,
                       App::Application::GetMainWindow());
    box.Exec();
}

} // namespace Kelvor::Brisken
