#include "SorventUtil/FilesAndFoldersDialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>

namespace Kelvor::Sorvent {
namespace {

char const* const VIEW_NAMES[] = {"listView", "treeView"};
char const* const FILE_NAME_FIELD = "fileNameEdit";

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
    if (auto* field = findChild<QLineEdit*>(QString::fromLatin1(FILE_NAME_FIELD)))
        field->installEventFilter(this);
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

// The names the list's selection puts into the field come quoted; one typed name or path does not.
bool FilesAndFoldersDialog::EnterTypedFolder()
{
    auto* field = findChild<QLineEdit*>(QString::fromLatin1(FILE_NAME_FIELD));
    if (!field)
        return false;
    QString text = field->text().trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('"')))
        return false;
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        text.replace(0, 1, QDir::homePath());
    QFileInfo const folder(QDir(directory().absolutePath()).filePath(text));
    if (!folder.isDir())
        return false;
    setDirectory(folder.absoluteFilePath());
    field->clear();
    return true;
}

// Return in a file list would go into the current folder, or take only the current file: it takes the
// selection, as Open does. In the File name field it goes into a folder typed there.
bool FilesAndFoldersDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched->objectName() != QLatin1String(FILE_NAME_FIELD) || !EnterTypedFolder())
                accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

} // namespace Kelvor::Sorvent
