/*
 * Runs the application's dialogs for a controller that knows only the interface, and hands back
 * plain values instead of dialog objects. Most methods follow one path: build the dialog on the
 * stack, run it modally, return nullopt unless it was accepted, and otherwise read the result
 * while the dialog still exists. AskName differs by answering through callbacks, and
 * ShowDuplicates by starting a search that feeds the dialog while it is open.
 */
#include "BriskenUI/UI/Dialogs/DialogFactory.h"

#include "BriskenUI/UI/Dialogs/AddPhotoToAlbumDialog.h"
#include "BriskenUI/UI/Dialogs/AddTagDialog.h"
#include "BriskenUI/UI/Dialogs/AlbumInfoDialog.h"
#include "BriskenUI/UI/Dialogs/CreateTagDialog.h"
#include "BriskenUI/UI/Dialogs/DataInfoDialog.h"
#include "BriskenUI/UI/Dialogs/DuplicateDialog.h"
#include "BriskenUI/UI/Dialogs/FindFileDialog.h"
#include "BriskenUI/UI/Dialogs/IconDialog.h"
#include "BriskenUI/UI/Dialogs/InputNameDialog.h"
#include "BriskenUI/UI/Dialogs/RemoveTagDialog.h"

#include <QPointer>

namespace Kelvor::Brisken {

std::optional<QString> DialogFactory::ChooseAlbum(IModelFactory& models, QWidget* parent)
{
    AddPhotoToAlbumDialog dialog(&models, parent);
    // An empty string means that there is no album to choose from, while nullopt means that the
    // user cancelled; callers must tell the two apart.
    if (dialog.GetAlbumsCount() == 0)
        return QString();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetSelectedAlbumId();
}

void DialogFactory::AskName(QString const& title, QString const& ok, QString const& cancel, QWidget* parent,
                            std::function<bool(QString const& name, QPoint toolTipPosition)> accept,
                            std::function<void()> cancelled)
{
    // Created on the heap because the callbacks may need the dialog after this method has
    // returned.
    auto* input = new InputNameDialog(parent);
    input->Setup(title, ok, cancel);
    // Becomes null when the dialog is destroyed, so the callback then passes a default point
    // instead of using a dangling pointer.
    QPointer<InputNameDialog> guard(input);
    input->Show([accept = std::move(accept),
                 guard](QString const& name) { return accept(name, guard ? guard->GetToolTipPosition() : QPoint()); },
                std::move(cancelled));
}

std::optional<QString> DialogFactory::AskAlbumName(DataModel const& album, QWidget* parent)
{
    AlbumInfoDialog dialog(album, parent, {});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetName();
}

void DialogFactory::ShowDataInfo(DataModel const& item, QWidget* parent)
{
    DataInfoDialog dialog(item, parent, {});
    dialog.exec();
}

std::optional<IDialogFactory::FoundFile> DialogFactory::FindLostFile(LaunchMode mode, IDataSource& dataSource,
                                                                     IModelFactory& models, FileFinder& finder,
                                                                     DataModel const& lost, QWidget* parent)
{
    FindFileDialog dialog(mode, dataSource, models, finder, lost, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    FoundFile file;
    file.found = dialog.GetFound();
    // The type is looked up for the found item, so that item has to be fetched first.
    file.browsed = dialog.GetFoundType(file.found);
    return file;
}

void DialogFactory::ShowDuplicates(QWidget* parent, DuplicateSearch const& search, std::function<void()> finished)
{
    DuplicateDialog dialog(parent);
    // The search may outlive this stack object. The callback checks this pointer and returns false
    // once the dialog is gone, which tells the search that its groups were not taken.
    QPointer<DuplicateDialog> target(&dialog);
    // Groups that arrive once the dialog is gone are dropped; closing it stops the search.
    search(dialog.GetProgressController(), &dialog, [target](std::vector<QAbstractListModel*>&& models) {
        if (!target)
            return false;
        target->Setup(std::move(models));
        return true;
    });
    // Runs for every result, accepted or not. The direct connection calls it while the dialog is
    // closing, before exec() returns. The function must not be empty, as calling an empty
    // std::function throws.
    QObject::connect(
        &dialog, &QDialog::finished, &dialog, [finished = std::move(finished)](int) { finished(); },
        Qt::DirectConnection);
    dialog.exec();
}

std::optional<IDialogFactory::TagsToAdd> DialogFactory::ChooseTagsToAdd(IModelFactory& models, QWidget* parent)
{
    AddTagDialog dialog(&models, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TagsToAdd{dialog.GetSelectedId(), dialog.GetNewTag()};
}

std::optional<std::vector<QString>> DialogFactory::ChooseTagsToRemove(std::vector<QString>&& tagIds,
                                                                      IModelFactory& models, QWidget* parent)
{
    // Takes over the caller's list, which should not be relied on afterwards.
    RemoveTagDialog dialog(std::move(tagIds), &models, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetSelectedId();
}

std::optional<IDialogFactory::NewTag> DialogFactory::AskNewTag(IModelFactory& models, INameValidator* validator,
                                                               QWidget* parent)
{
    CreateTagDialog dialog(&models, validator, parent, {});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NewTag{dialog.GetName(), dialog.GetIcon()};
}

std::optional<QString> DialogFactory::ChooseIcon(IModelFactory& models, QString const& currentIconPath,
                                                 QString const& titleText, QString const& windowTitle, QWidget* parent)
{
    IconDialog dialog(&models, currentIconPath, titleText, parent, {});
    // The window title is set apart from the title text, which goes to the constructor.
    dialog.setWindowTitle(windowTitle);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetIconPath();
}

} // namespace Kelvor::Brisken
