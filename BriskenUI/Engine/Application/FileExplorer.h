#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Kelvor::Brisken {

// Shows files in the desktop's file manager.
class FileExplorer {
public:
    // Whether the folder was shown.
    using Handler = std::function<bool(QString const& folder, QStringList const& files)>;

    // Asks the file manager over D-Bus to show the files of one folder selected; when no file
    // manager answers, opens the folder itself. No shell is involved. When nothing opens the folder,
    // a notice tells the person so, and the answer is false.
    static bool ExploreFile(QString const& folder, QStringList const& files);

    // Replaces the file manager (tests and unattended runs); an empty handler restores it.
    static void SetHandler(Handler handler);
};

} // namespace Kelvor::Brisken
