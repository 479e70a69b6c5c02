/*
 * Runs a dialog for files and folders in three steps, create, execute and read the choice, which
 * callers can also take separately.
 */
#include "SorventUtil/ChooseFilesAndFolders.h"

#include "SorventUtil/FilesAndFoldersDialog.h"

#include <memory>

namespace Kelvor::Sorvent {

QFileDialog* CreateFilesAndFoldersDialog(QWidget* parent, QString const& caption, QString const& startFolder)
{
    return new FilesAndFoldersDialog(parent, caption, startFolder);
}

QStringList ChosenFilesAndFolders(QFileDialog const& dialog)
{
    // Another kind of dialog casts to null and gives an empty list.
    auto const* chooser = qobject_cast<FilesAndFoldersDialog const*>(&dialog);
    return chooser ? chooser->GetChosen() : QStringList();
}

QStringList ChooseFilesAndFolders(QWidget* parent, QString const& caption, QString const& startFolder)
{
    // Deletes the dialog on both returns, even when it has a parent.
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(parent, caption, startFolder));
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return ChosenFilesAndFolders(*dialog);
}

} // namespace Kelvor::Sorvent
