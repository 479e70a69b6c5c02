#pragma once

#include "BriskenUndo/BatchUndo/Str/StrRecords.h"

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/UndoItem.h"
#include "BriskenInt/UndoStrImageProcessData.h"

#include <functional>

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// A photo processed in place (or replaced by a new file). The version that undo brings back is kept
// as an undo copy under a UUID name in the folder of undo copies beside the photo; every application
// exchanges the photo file and its copy. The original of a result kept as a new file never moves: the
// folder of undo copies holds only a second name of it, so dropping the record never deletes it.
class StrImageProcess : public IStr {
public:
    // Called with the complete record before the unprocessed file is moved away, so that the journal
    // can store the record first; a failure there leaves the file where it is.
    using BeforeMove = std::function<void(StrImageProcess&)>;

    // `item` as it is before processing; `path` the path it has afterwards. Moves the unprocessed file
    // into the folder of undo copies; when that fails the exception leaves and nothing is kept.
    StrImageProcess(IFileAccessLocker& locker, DataModel const& item, ioPath const& path,
                    BeforeMove const& beforeMove = {});
    // A record of an edit about to start, stored before any file moves: the unprocessed file stays
    // where it is until KeepOriginal.
    struct Planned {};
    StrImageProcess(Planned, IFileAccessLocker& locker, DataModel const& item, ioPath const& path);
    StrImageProcess(IFileAccessLocker& locker, UndoStrImageProcessData const& row);
    ~StrImageProcess() override;

    QString const& GetId() const override;
    void Accept(IVisitorStr& visitor) override;
    // Deletes the undo copy.
    void Drop() override;
    void UpdateData(std::vector<DataModel>& items) const override;
    QString CheckDo() const override;

    // Moves the unprocessed file into the folder of undo copies (for a result kept as a new file,
    // links it there); when that fails the exception leaves and nothing is kept.
    void KeepOriginal();
    // True when the edit is the one this record was planned for.
    bool IsEditOf(DataModel const& item, ioPath const& path) const;
    // True when the undo copy exists beside the old or the new path.
    bool Check() const;
    // Exchanges the photo file and its undo copy. Util::ExceptionRename leaves when a move fails; the
    // files are then put back as they were, so the photo and its copy both stay.
    void Work();
    // Undoes the constructor's move when the edit's result could not take the photo's place: the kept
    // file returns to the photo's path (or, for a new file, its second name goes).
    void Withdraw();
    void UpdateSourceData(int itemId, std::vector<UndoStrImageProcessData>& rows) const;
    void UpdateItemCount(UndoItem& header) const;
    Annihilation CheckAnnihilate(StrImageProcess& other) const;

    // Records whose copy is gone are left out (false). A photo whose file is missing while its copy
    // is there, as an edit interrupted between its two moves leaves it, gets the copy back (false).
    // An undo or redo killed during or after its moves is finished and its record goes to `applied`.
    static bool Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records, AppliedSet& applied);

private:
    enum class Resumed { AsStored, Applied, Mended, Recovered, Lost };

    ioPath CopyPath() const;
    // Moves (or, for the original of a new file, links) the current version to `destination`; true
    // when it linked.
    bool PutAwayCurrent(ioPath const& destination);
    void BringBackKept(ioPath const& copy);
    // What loading finds on disk against the stored form.
    Resumed Resume();
    Resumed TakeApplied();
    Resumed FinishApplication();
    Resumed TakeBackNewFile(ioPath const& fresh);
    void DropUnfinishedLink(ioPath const& fresh) const;
    // Puts the copy back at the photo's path after an interrupted edit; true when it did.
    bool RecoverMissingPhoto() const;

    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Kelvor::Brisken::BatchUndo
