#pragma once

#include <QFileDialog>
#include <QStringList>

namespace Kelvor::Sorvent {

// Qt's own file dialog over photo files and folders together (a platform dialog cannot choose both),
// with several entries of either kind selectable. Every way of accepting it takes the selection as it
// stands: Open, and Return in the file list or in the File name field, instead of going into a folder.
// Only a folder typed into the File name field, then Return, goes into that folder.
class FilesAndFoldersDialog : public QFileDialog {
    Q_OBJECT
public:
    FilesAndFoldersDialog(QWidget* parent, QString const& caption, QString const& startFolder);

    // The entries taken when the dialog was accepted; empty before.
    QStringList const& GetChosen() const { return m_chosen; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Goes into the folder the File name field names alone, if it names one.
    bool EnterTypedFolder();

    QStringList m_chosen;
};

} // namespace Kelvor::Sorvent
