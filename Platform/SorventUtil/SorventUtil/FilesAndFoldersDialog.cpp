#include "SorventUtil/FilesAndFoldersDialog.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace Kelvor::Sorvent {
namespace {

char const* const VIEW_NAMES[] = {"listView", "treeView"};

} // namespace

FilesAndFoldersDialog::FilesAndFoldersDialog(QWidget* parent, QString const& caption, QString const& startFolder)
    : QFileDialog(parent, caption, startFolder)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    for (auto const* name : VIEW_NAMES)
        if (auto* view = findChild<QAbstractItemView*>(QString::fromLatin1(name))) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            view->installEventFilter(this);
        }
}

// The entries selected in the file list, files and folders alike, in the list's order; else what the
// File name field names.
void FilesAndFoldersDialog::accept()
{
    auto const* model = findChild<QFileSystemModel*>();
    auto const* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList chosen;
    if (model && view && view->selectionModel())
        for (auto const& index : view->selectionModel()->selectedRows())
            chosen.append(model->filePath(index));
    if (chosen.isEmpty())
        chosen = selectedFiles();
    m_chosen = chosen;
    QDialog::accept();
}

// Return in a file list would go into the current folder, or take only the current file: it takes the
// selection, as Open does.
bool FilesAndFoldersDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

} // namespace Kelvor::Sorvent
