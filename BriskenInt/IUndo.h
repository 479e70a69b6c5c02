#pragma once

#include "BriskenInt/DeletedStatus.h"
#include "BriskenInt/ItemType.h"

#include "Velmora/RefCount.h"
#include "Velmora/ioPath.h"

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

struct DataModel;
struct UndoItem;
class IUndoEventHandler;

// The batch undo service: a history of steps, each a list of changed items.
class IUndo : public virtual IRefCountable {
public:
    enum class Action : int { Add = 1, Rename = 2, Process = 3, Remove = 4, Restore = 5 };
    enum class Target : int { None = 0, Photo = 1, Album = 2, Tag = 3 };

    ~IUndo() override = default;

    virtual void ItemStart(Action action, Target target, bool continuePrevious) = 0;
    virtual void ItemStop(bool cancel) = 0;
    virtual void AddDataRename(DataModel const& item, QString const& newName) = 0;
    virtual void AddDelete(DataModel const& item, DeletedStatus before, DeletedStatus after) = 0;
    virtual void AddImageProcess(DataModel const& item, ioPath const& path) = 0;
    virtual void AddFileRename(DataModel const& item, ioPath const& newPath) = 0;
    virtual void Cleanup(std::vector<QString> const& ids) = 0;
    virtual void Reset(bool atExit) = 0;
    virtual bool IsUndoEnabled() const = 0;
    virtual bool IsRedoEnabled() const = 0;
    virtual void UnDo() = 0;
    virtual void ReDo() = 0;
    virtual UndoItem GetUndoItem() const = 0;
    virtual UndoItem GetRedoItem() const = 0;
    virtual void RegisterEventHandler(IUndoEventHandler* handler) = 0;
    virtual void UnregisterEventHandler(IUndoEventHandler* handler) = 0;
    // Takes back the record that AddImageProcess just made for the item when its result could not be
    // put in place: the kept file returns to the item's path and the open step no longer holds it.
    virtual void WithdrawImageProcess(DataModel const& item) = 0;
    // Stores together, ahead, the records of the image edits about to be added to the open step (each
    // item with the path its AddImageProcess will be given), so that each of those calls only moves
    // files. A record planned but never added goes when the step closes. A journal that does not plan
    // stores each record when it is added.
    virtual void PlanImageProcesses(std::vector<std::pair<DataModel, ioPath>> const& edits) { (void)edits; }
};

// What caused a change of the undo history: recording, clean-up or reset (None), an undo or a redo.
enum class UndoRedoMode : int { None = 0, Undo = 1, Redo = 2 };

// Observer of the batch undo service; told about every change synchronously.
class IUndoEventHandler {
public:
    virtual void HandleChange(UndoRedoMode mode) = 0;
    virtual void HandleDataUpdateBefore(UndoRedoMode mode, UndoItem const& item,
                                        std::vector<DataModel> const& data) = 0;
    virtual void HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const& item, std::vector<DataModel> const& data) = 0;
    virtual void HandleError(UndoRedoMode mode, std::size_t count, QString const& message) = 0;
    virtual ~IUndoEventHandler() = default;
};

} // namespace Kelvor::Brisken
