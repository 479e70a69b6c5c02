/*
 * Turns a drop from the desktop into one list of paths. dragEnterEvent decides whether the drag is
 * accepted, then dropEvent has Collect sort the URLs and emits the outcome in openFiles. The
 * folder that last yielded a usable photo is saved under OPEN_DIR_KEY.
 */
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"

#include "Dunmere/FormatHelperQt.h"

#include "Quolm/Application.h"

#include "SorventUtil/ChooseFilesFromDirectory.h"
#include "SorventUtil/SaveDirPath.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace Kelvor::Brisken {
namespace {

// lastFolder can be empty while files is not, for example after dropping a folder that holds only
// entries named like photos, so dropEvent tests the two separately.
struct DroppedFiles {
    QList<QString> files;
    QString lastFolder;
};

DroppedFiles Collect(QList<QUrl> const& urls)
{
    DroppedFiles dropped;
    for (auto const& url : urls) {
        if (!url.isValid())
            continue;
        QString const path = url.toLocalFile();
        QFileInfo const info(path);
        if (info.isDir()) {
            auto const found = Sorvent::FindImagesInDirectory(path);
            // Entries named like photos that are none go on too, so that the check names them.
            dropped.files.append(found.images + found.notImages);
            // A later entry replaces an earlier one: photos from /a and then /b leave /b.
            if (!found.images.isEmpty())
                dropped.lastFolder = path;
            continue;
        }
        // A path named like a photo that is no regular file, such as a missing one, is passed on
        // but does not change lastFolder.
        if (!info.isFile() && Sorvent::IsNamedLikePhoto(info)) {
            dropped.files.append(path);
            continue;
        }
        if (!Ambrel::FormatHelperQt::CanOpenFile(path, true))
            continue;
        dropped.files.append(path);
        dropped.lastFolder = info.absolutePath();
    }
    return dropped;
}

void BringMainWindowToFront()
{
    QWidget* window = App::Application::GetMainWindow();
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

} // namespace

char const* const DropStackedWidget::OPEN_DIR_KEY = "OpenDir";

DropStackedWidget::DropStackedWidget(QWidget* parent) : QStackedWidget(parent)
{
    setAcceptDrops(true);
}

DropStackedWidget::~DropStackedWidget() = default;

void DropStackedWidget::OnSetDropEnabled(bool state)
{
    setAcceptDrops(state);
}

void DropStackedWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // While a modal dialog is open the drag is not accepted here, so no files arrive behind the
    // dialog.
    if (QApplication::activeModalWidget() || !event->mimeData()->hasUrls()) {
        QStackedWidget::dragEnterEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void DropStackedWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        QStackedWidget::dropEvent(event);
        return;
    }
    DroppedFiles const dropped = Collect(event->mimeData()->urls());
    if (!dropped.files.isEmpty()) {
        BringMainWindowToFront();
        // The list is a shared copy, so a receiver can keep it after this handler has returned.
        emit openFiles(std::make_shared<QList<QString>>(dropped.files));
        if (!dropped.lastFolder.isEmpty() && App::Application::GetSettingsManager())
            Sorvent::SaveDirPath(dropped.lastFolder, OPEN_DIR_KEY);
    }
    event->acceptProposedAction();
}

} // namespace Kelvor::Brisken
