#pragma once

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"

#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "Nervil/IGeoManager.h"

#include "Trivane/IProgressController.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace Kelvor::Brisken {

// Reads, on a worker thread, what the catalogue needs of files about to be added (capture date,
// place, camera) and hands all new items of one request to its callback on the GUI thread at once.
class AddFilesManager {
public:
    using Attributes = std::vector<std::pair<DataAttributeId, QString>>;
    using AttributeMap = std::map<QString, Attributes>;
    using Callback =
        std::function<void(QString const& parentId, DataModels const& items, AttributeMap const& attributes)>;

    explicit AddFilesManager(SP<Ambrel::IGeoManager> const& geoManager);
    ~AddFilesManager();
    AddFilesManager(AddFilesManager const&) = delete;
    AddFilesManager& operator=(AddFilesManager const&) = delete;

    // GUI thread. Replaces a running import, whose callback is then never called. The callback runs
    // once: with every file that could be read when all have been tried, with empty lists after a stop,
    // at once with empty lists for an empty path list.
    void AddFiles(QString const& parentId, QList<QString> const& paths, SP<Core::IProgressController> const& progress,
                  Callback callback);

    // How many files of the last finished import could not be read.
    std::size_t LastFailedCount() const;
    // The files of the last finished import that could not be read as pictures, in order of arrival.
    QList<QString> LastFailedPaths() const;
    // The same files, each with the reason it was not added.
    QList<Util::UnreadableFile> LastFailures() const;

private:
    SP<Ambrel::IGeoManager> m_geoManager;
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
