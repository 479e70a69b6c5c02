#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenInt/UndoItem.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

void ControllerBrisken::HandleChange(UndoRedoMode)
{}

void ControllerBrisken::HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const&)
{}

void ControllerBrisken::HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const& item, DataModels const&)
{
    // Photos added again by a redo wait for their analysis.
    if (mode == UndoRedoMode::Redo && item.action == IUndo::Action::Add)
        StartProcessing();
}

void ControllerBrisken::HandleError(UndoRedoMode mode, std::size_t count, QString const& message)
{
    // Only logged: the undo buttons' own observer tells the user, once.
    bool const undo = mode == UndoRedoMode::Undo;
    LOG(ERROR) << (undo ? "Undo" : "Redo") << " failed for " << count
               << " items: " << (message.isEmpty() ? std::string("no error message") : message.toStdString());
}

} // namespace Kelvor::Brisken
