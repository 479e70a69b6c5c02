#pragma once

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"

#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "Nervil/IGeoManager.h"

#include "Trivane/IProgressController.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// Reads, on a worker thread, what the catalogue needs of files about to be added (capture date,
// place, camera) and hands all new items of one request to its callback on the GUI thread at once.
class AddFilesManager {
public:
    using Attributes = std::vector<std::pair<DataAttributeId, QString>>;
    using AttributeMap = std::map<QString, Attributes>;
    using Callback =
        std::function<void(QString const& parentId, DataModels const& items, AttributeMap const& attributes)>;

    // Writes the rows of a finished read on the import's writer thread, off the GUI thread; returns the
    // ids stored.
    using RowWriter = std::function<std::vector<QString>(DataModels const& items, AttributeMap const& attributes)>;
    // The end of a written import, on the GUI thread: the items read, the ids that the writer stored and
    // its failure (null when it wrote). After a stop, or when no file could be read, the writer is not
    // called and the lists are empty.
    using WrittenCallback =
        std::function<void(QString const& parentId, DataModels const& items, AttributeMap const& attributes,
                           std::vector<QString> const& ids, std::exception_ptr const& failure)>;

    explicit AddFilesManager(SP<Ambrel::IGeoManager> const& geoManager);
    ~AddFilesManager();
    AddFilesManager(AddFilesManager const&) = delete;
    AddFilesManager& operator=(AddFilesManager const&) = delete;

    // GUI thread. Replaces a running import, whose callback is then never called. The callback runs
    // once: with every file that could be read when all have been tried, with empty lists after a stop,
    // at once with empty lists for an empty path list.
    void AddFiles(QString const& parentId, QList<QString> const& paths, SP<Core::IProgressController> const& progress,
                  Callback callback);

    // The same, with the rows written by `writer` before `callback` runs: off the GUI thread, unless they
    // are so few that they take the catalogue no longer than a part of a long write. A write that has
    // begun is not replaced by a later import: its callback still comes, after the rows are stored.
    void AddFiles(QString const& parentId, QList<QString> const& paths, SP<Core::IProgressController> const& progress,
                  RowWriter writer, WrittenCallback callback);

    // Runs `call` on the GUI thread and waits for it (at once when called there), for the writer and what
    // it calls. False, without running it, when the caller is a writer whose manager is being destroyed.
    // An exception of `call` reaches the caller.
    static bool RunOnGuiThread(std::function<void()> const& call);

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
