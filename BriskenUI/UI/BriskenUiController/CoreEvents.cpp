/*
 * Receives failures of photo processing as events and turns each into a log entry and a warning
 * box. Throw rethrows the stored exception to learn its type, and the type decides how much the
 * user gets to read.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"

#include "Crestal/CrestalException.h"

#include "Velmora/Exception.h"

#include <boost/exception/get_error_info.hpp>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

void ShowFailure(QString const& text)
{
    ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Warning, QObject::tr("Warning"), text, QMessageBox::Ok);
}

// The event's own message wins; the description of the exception is only the fallback for an empty
// one.
QString MessageOf(Crestal::ICoreEventHandler::ThrowEvent const& event, std::exception const& error)
{
    if (!event.message.empty())
        return QString::fromStdString(event.message);
    return QString::fromStdString(DescriptionOrDefault(error));
}

} // namespace

Crestal::ICoreEventHandler* BriskenUiController::GetCoreEventHandler()
{
    return this;
}

void BriskenUiController::Throw(ThrowEvent const& event)
{
    try {
        // Rethrowing recovers the dynamic type from the stored pointer, which must hold an
        // exception. The Exception handler has to stay ahead of the std::exception one, its base,
        // or its specific text would never be shown.
        boost::rethrow_exception(event.error);
    } catch (Exception const& error) {
        LOG(WARNING) << "Photo processing failed: " << DescriptionOrDefault(error);
        ShowFailure(MessageOf(event, error));
    } catch (std::exception const& error) {
        // Not a failure the photo core describes: the user gets a generic message, the log the details.
        LOG(ERROR) << "Photo processing failed unexpectedly: " << error.what();
        ShowFailure(tr("The operation could not be completed."));
    } catch (...) {
        LOG(ERROR) << "Photo processing failed with an unknown error";
        ShowFailure(tr("The operation could not be completed."));
    }
}

} // namespace Kelvor::Brisken
