#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace Kelvor::Sorvent {

// Asks the user for photo files and folders together, starting in `startFolder`: Qt's own dialog
// (a platform dialog cannot choose both), with several entries of either kind selectable, and Open or
// Return taking the selection as it stands. Empty when the user cancelled.
QStringList ChooseFilesAndFolders(QWidget* parent, QString const& caption, QString const& startFolder);

// Builds the dialog that ChooseFilesAndFolders runs, for a caller (or a test) that runs it itself;
// after it was accepted, ChosenFilesAndFolders gives the choice.
QFileDialog* CreateFilesAndFoldersDialog(QWidget* parent, QString const& caption, QString const& startFolder);
QStringList ChosenFilesAndFolders(QFileDialog const& dialog);

} // namespace Kelvor::Sorvent
