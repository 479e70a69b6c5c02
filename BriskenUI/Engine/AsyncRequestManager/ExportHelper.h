#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ExportInfo.h"

#include <memory>

namespace Kelvor::Brisken {

class IDataSource;

// Turns catalogue records into an export plan: asks for the destination folder, checks it, places
// albums and places into folders of their own and gives every target a name of its own. GUI thread.
class ExportHelper {
public:
    static constexpr int MAX_NAME_LENGTH = 200;

    explicit ExportHelper(std::shared_ptr<IDataSource> const& dataSource);

    // The whole interactive planning; an empty plan when the user gave up.
    ExportInfo GetExportInfo(DataModels const& records);
    // The plan for a given folder, without any dialog.
    ExportInfo GetExportInfo(QString const& folder, DataModels const& records);

    ExportInfo GeneratePhotosExportInfo(QString const& folder, DataModels const& records) const;
    ExportInfo GenerateAlbumsExportInfo(QString const& folder, DataModels const& records);

    // Drops every pair whose target exists; true when one was dropped.
    bool DeleteExisted(ExportItems& items) const;
    // Creates the missing folders of the plan; throws Core::CoreException, after filling `created`,
    // when one cannot be made.
    void CreateExportDirectories(std::vector<QString>& created) const;
    // No two targets share a name, whatever the case of their letters, and none hits an existing file.
    void MakePathsUnique(ExportItems& items) const;

    // A catalogue name made safe as one folder name: no separator or control character, not "." or
    // "..", at most MAX_NAME_LENGTH characters.
    static QString SafeFolderName(QString const& name);

private:
    bool Ask(QString const& title, QString const& text) const;
    bool PrepareFolders(ExportInfo& plan) const;

    std::shared_ptr<IDataSource> m_dataSource;
    std::vector<QString> m_directories;
};

} // namespace Kelvor::Brisken
