#pragma once

#include "BriskenRename/IRenameCallback.h"
#include "BriskenRename/RenameItem.h"

#include "BriskenInt/IUndo.h"

#include "Velmora/ioPath.h"

#include <QFile>

#include <cstddef>
#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The file that makes a batch rename survive a kill. Every move is written to it, and synced, before
// the file moves; the journal goes once the batch's rows and undo step are in the catalogue. A
// journal found at start belongs to a batch that did not end: RecoverRename finishes it.
class RenameJournal {
public:
    // One move of the batch: the photo as it was and the name its file was to be given.
    struct Move {
        RenameItem before;
        ioPath newPath;
    };

    explicit RenameJournal(ioPath file);
    ~RenameJournal();

    RenameJournal(RenameJournal const&) = delete;
    RenameJournal& operator=(RenameJournal const&) = delete;

    ioPath const& File() const;

    // Starts the journal of a batch whose undo step takes the given position in the history.
    // Throws Exception when the journal cannot be written: the batch must not start then.
    void Begin(std::size_t undoPosition);
    // Records a move about to happen; throws Exception when the record cannot be made durable.
    void Add(RenameItem const& before, ioPath const& newPath);
    // Records moves about to happen with one sync for them all; throws Exception when the records
    // cannot be made durable.
    void Add(std::vector<Move> const& moves);
    // The batch is in the catalogue: the journal goes.
    void End();

    // What a batch that did not end left behind; empty when there is no journal. A record cut short
    // by a kill is left out: its file had not begun to move.
    bool Read(std::size_t& undoPosition, std::vector<Move>& moves) const;

private:
    void Write(QByteArray const& line);

    ioPath m_file;
    std::unique_ptr<QFile> m_out;
};

// Finishes a batch rename that a kill or a crash cut short, from its journal: the rows of the photos
// whose files were moved name the files where they now are, and those moves become one undo step
// unless the batch wrote its own. The host's RenameStart, RenameProcess and RenameFinish write the
// rows; RenameDone is not called. Returns the number of rows rolled forward.
std::size_t RecoverRename(RenameJournal& journal, IRenameCallback& host, IUndo& undo);

} // namespace Kelvor::Brisken
