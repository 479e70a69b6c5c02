#include "SorventUtil/ChooseFilesAndFolders.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QPushButton>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

char const* const CHOSEN_PROPERTY = "chosenFilesAndFolders";

// The entries selected in the dialog's file list, files and folders alike, in the list's order.
QStringList SelectedEntries(QFileDialog const& dialog)
{
    auto const* model = dialog.findChild<QFileSystemModel*>();
    auto const* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!model || !view || !view->selectionModel())
        return {};
    QStringList chosen;
    for (auto const& index : view->selectionModel()->selectedRows())
        chosen.append(model->filePath(index));
    return chosen;
}

void AllowManySelected(QFileDialog& dialog)
{
    for (auto const* name : {"listView", "treeView"})
        if (auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name)))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Open in a file dialog of existing files goes into a selected folder; here it takes the selection.
void TakeSelectionOnOpen(QFileDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!open)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        QStringList chosen = SelectedEntries(dialog);
        if (chosen.isEmpty())
            chosen = dialog.selectedFiles();
        dialog.setProperty(CHOSEN_PROPERTY, chosen);
        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
    });
}

} // namespace

QFileDialog* CreateFilesAndFoldersDialog(QWidget* parent, QString const& caption, QString const& startFolder)
{
    auto* dialog = new QFileDialog(parent, caption, startFolder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    AllowManySelected(*dialog);
    TakeSelectionOnOpen(*dialog);
    return dialog;
}

QStringList ChosenFilesAndFolders(QFileDialog const& dialog)
{
    return dialog.property(CHOSEN_PROPERTY).toStringList();
}

QStringList ChooseFilesAndFolders(QWidget* parent, QString const& caption, QString const& startFolder)
{
    std::unique_ptr<QFileDialog> dialog(CreateFilesAndFoldersDialog(parent, caption, startFolder));
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return ChosenFilesAndFolders(*dialog);
}

} // namespace Kelvor::Sorvent
