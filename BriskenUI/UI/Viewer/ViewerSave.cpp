/*
 * Holds the separate steps of writing an edited photo back. WriteResult has the document save its
 * edits and hands on the path, and Commit runs the file holder inside one undo item. The steps do
 * not call one another, so the caller keeps the order and decides when ShowSaveFailure is due.
 */
#include "BriskenUI/UI/Viewer/ViewerSave.h"

#include "BriskenUI/Engine/AsyncRequestManager/IFileWatcher.h"

#include "BriskenInt/IUIController.h"
#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"

#include "SorventUtil/PlatformFileName.h"

#include "Trivane/IImageMetadata.h"

#include <QCoreApplication>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Brisken::ViewerSave {

std::optional<ioPath> WriteResult(Crestal::ICrestalDocument& document)
{
    using M = Proc::IImageMetadata;
    // Set before Save, so that the tag is already in the document's metadata when the result is
    // written.
    document.GetMetadata()->Set(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION, M::VAL_ORIENTATION_NORMAL);
    ioPath written;
    boost::exception_ptr error;
    auto const result = document.Save(written, error);
    if (result == Crestal::ICrestalIO::SAVE_OK)
        return Sorvent::FromNative(written);
    // A refusal may come without an exception, so the diagnostics are added only when there is
    // one.
    LOG(WARNING) << "Saving " << document.GetPath().utf8string() << " gave result " << result
                 << (error ? ": " + boost::diagnostic_information(error) : std::string());
    return std::nullopt;
}

IFileAccessLocker& FileLocker(IUIController* controller)
{
    if (auto* watcher = controller ? controller->GetFileWatcher() : nullptr)
        return watcher->GetFileLocker();
    // Created on the first call that finds no watcher and kept for the process, so later calls of
    // that kind share one lock.
    static SP<IFileAccessLocker> const processLocker = FileAccessLocker::Create();
    return *processLocker;
}

void Commit(IUndo* undo, UndoFileHolder& holder)
{
    if (undo)
        undo->ItemStart(IUndo::Action::Process, IUndo::Target::Photo, false);
    try {
        holder.Process();
    } catch (...) {
        // The item is closed before the exception goes on; otherwise it would stay open after the
        // failure.
        if (undo)
            undo->ItemStop(true);
        throw;
    }
    if (undo)
        undo->ItemStop(false);
}

void ShowSaveFailure(DataModel const& item)
{
    QString const text =
        QCoreApplication::translate("Kelvor::Brisken::ViewerSave", "The photo \"%1\" could not be saved.")
            .arg(item.path.toQString());
    Util::AlertBox box(Util::AlertBox::Warning, QCoreApplication::translate("Kelvor::Brisken::ViewerSave", "Attention"),
                       text, QMessageBox::Ok, App::Application::GetMainWindow());
    box.Exec();
}

} // namespace Kelvor::Brisken::ViewerSave
