#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

namespace Kelvor::Gui {

// The standard file choosers, with a seam that answers them without showing anything.
class StandardDialogs {
public:
    struct Request {
        QString caption;
        QString startFolder;
        QString filter;
    };
    using DirectoryAnswerProvider = std::function<QString(Request const&)>;

    // The chosen folder, or an empty text when the user cancelled.
    static QString getExistingDirectory(QWidget* parent, QString const& caption, QString const& startFolder,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static void SetDirectoryAnswerProvider(DirectoryAnswerProvider provider);

    using FileAnswerProvider = std::function<QString(Request const&)>;
    // The chosen file, or an empty text when the user cancelled.
    static QString getOpenFileName(QWidget* parent, QString const& caption, QString const& startFolder,
                                   QString const& filter);
    static void SetFileAnswerProvider(FileAnswerProvider provider);
};

} // namespace Kelvor::Gui
