#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include "Crestal/ICrestalDocument.h"

#include <optional>

namespace Kelvor::Brisken {

class IUIController;
class UndoFileHolder;

// The steps the viewer shares when it writes an edited photo back.
namespace ViewerSave {

// The document's edits written beside the photo with the orientation reset to normal; the result's
// path, or nothing when the document refused (logged; the photo is untouched).
std::optional<ioPath> WriteResult(Crestal::ICrestalDocument& document);

// The file watcher's lock of the UI controller; a process-wide one when there is no watcher.
IFileAccessLocker& FileLocker(IUIController* controller);

// Puts the result in place as one step of the batch undo (process, photo). On failure the step is
// discarded, the original stays in place and the failure goes on to the caller.
void Commit(IUndo* undo, UndoFileHolder& holder);

// Tells the user that the photo could not be saved.
void ShowSaveFailure(DataModel const& item);

} // namespace ViewerSave
} // namespace Kelvor::Brisken
