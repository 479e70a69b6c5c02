#pragma once

#include "BriskenInt/IFileAccessLocker.h"
#include "BriskenInt/IUndo.h"

#include <memory>

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// The batch undo journal: one linear history of undoable steps for the whole catalogue, written to
// the catalogue as it changes and read back when the journal is made.
//
// Every operation holds the journal's own lock, so batch workers may record from their threads while
// the user interface reads the state. Handlers are told on the thread of the operation, with the
// lock held; a handler may call back into the journal. From ItemStart to ItemStop neither undo nor
// redo is enabled (handlers are told at both ends), since a batch worker may be recording meanwhile.
class Undo : public IUndo {
public:
    // Takes the history over, keeps the locker (which must outlive the journal) and loads the history.
    static SP<IUndo> Create(std::unique_ptr<IUndoSource>&& source, IFileAccessLocker& locker);

    Undo(std::unique_ptr<IUndoSource>&& source, IFileAccessLocker& locker);
    ~Undo() override;

    void AddRef() const override;
    long GetRefCount() const override;
    void Release() const override;

    void ItemStart(Action action, Target target, bool continuePrevious) override;
    void ItemStop(bool cancel) override;
    void AddDataRename(DataModel const& item, QString const& newName) override;
    void AddDelete(DataModel const& item, DeletedStatus before, DeletedStatus after) override;
    void AddImageProcess(DataModel const& item, ioPath const& path) override;
    void WithdrawImageProcess(DataModel const& item) override;
    void PlanImageProcesses(std::vector<std::pair<DataModel, ioPath>> const& edits) override;
    void AddFileRename(DataModel const& item, ioPath const& newPath) override;
    void Cleanup(std::vector<QString> const& ids) override;
    void Reset(bool atExit) override;
    bool IsUndoEnabled() const override;
    bool IsRedoEnabled() const override;
    void UnDo() override;
    void ReDo() override;
    UndoItem GetUndoItem() const override;
    UndoItem GetRedoItem() const override;
    void RegisterEventHandler(IUndoEventHandler* handler) override;
    void UnregisterEventHandler(IUndoEventHandler* handler) override;

private:
    RefCountImpl m_refCount;
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken::BatchUndo
