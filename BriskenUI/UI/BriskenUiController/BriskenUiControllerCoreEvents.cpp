/*
 * Passes events from photo processing on to the UI handler that shows them, and keeps the
 * controller registered with the current workspace. The handler is created once the application
 * has started, since it needs the main window; until then failures go to the log, while wait and
 * save events are dropped. A failure first goes through Translate, so the log and the window get
 * the same version of it.
 */
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"

#include "Crestal/CrestalException.h"

#include "Quolm/Application.h"

#include "SorventUtil/CoreEventHandlerUI.h"
#include "SorventUtil/IWorkspaceController.h"

#include "Velmora/Exception.h"

#include <QCoreApplication>

#include <boost/exception/get_error_info.hpp>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

// What reaches the handler for a failure: a decoding failure becomes the photo that cannot be opened,
// naming the same file; a failure of another family is logged and gets a generic message.
Crestal::ICoreEventHandler::ThrowEvent Translate(Crestal::ICoreEventHandler::ThrowEvent const& event)
{
    try {
        boost::rethrow_exception(event.error);
    } catch (Exception const& error) {
        auto const* code = boost::get_error_info<Crestal::TagCrestalErrorCode>(error);
        // A failure of the known family passes through unchanged when it carries no code or a code
        // other than DecodeFile.
        if (!code || *code != Crestal::CrestalError::DecodeFile)
            return event;
        Crestal::CrestalException shown;
        shown << Crestal::TagCrestalErrorCode(Crestal::CrestalError::OpenFile) << TagFilename(GetFilename(error))
              << boost::throw_function(BOOST_CURRENT_FUNCTION) << boost::throw_file(__FILE__)
              << boost::throw_line(__LINE__);
        return {boost::copy_exception(shown), event.message, event.parameters};
    } catch (std::exception const& error) {
        LOG(ERROR) << "Photo processing failed unexpectedly: " << error.what();
    } catch (...) {
        LOG(ERROR) << "Photo processing failed with an unknown error";
    }
    // Reached only from the two branches that log. The original error and parameters are kept;
    // only the message is replaced.
    return {event.error,
            QCoreApplication::translate("Kelvor::Brisken::BriskenUiController", "The operation could not be completed.")
                .toStdString(),
            event.parameters};
}

} // namespace

// Null until OnApplicationStarted has run; the controller keeps ownership.
Sorvent::CoreEventHandlerUI* BriskenUiController::GetCoreEventHandler()
{
    return m_coreEventHandler.get();
}

void BriskenUiController::OnApplicationStarted()
{
    m_coreEventHandler = std::make_unique<Sorvent::CoreEventHandlerUI>(App::Application::GetMainWindow());
}

void BriskenUiController::Throw(ThrowEvent const& event)
{
    auto const shown = Translate(event);
    if (!m_coreEventHandler) {
        // Nothing shows failures before the main window is up; the log keeps them.
        LOG(WARNING) << "Photo processing failed before start-up ended: "
                     << Sorvent::CoreEventHandlerUI::Describe(shown).toStdString();
        return;
    }
    m_coreEventHandler->Throw(shown);
}

void BriskenUiController::Wait(bool waiting)
{
    if (m_coreEventHandler)
        m_coreEventHandler->Wait(waiting);
}

void BriskenUiController::Saved(SavedEvent const& event)
{
    if (m_coreEventHandler)
        m_coreEventHandler->Saved(event);
}

void BriskenUiController::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    // The old workspace has to be left before the base class stores the new one, while
    // GetWorkspaceController still leads to it.
    if (auto previous = GetWorkspaceController(false))
        previous->UnregisterWorkspaceUser(this);
    IUIController::SetWorkspaceController(controller);
    // An expired or empty pointer registers nothing, but the previous workspace has been left by
    // then.
    if (auto current = controller.lock())
        current->RegisterWorkspaceUser(this, this);
}

} // namespace Kelvor::Brisken
