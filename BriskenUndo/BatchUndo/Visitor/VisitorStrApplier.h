#pragma once

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QObject>

#include <map>
#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// Applies the records of one undo step: renames and edits at once while visited, deletions and
// restorings together in Apply, as requests on the signal bus that are not recorded again.
class VisitorStrApplier : public QObject, public IVisitorStr {
    Q_OBJECT
public:
    explicit VisitorStrApplier(QObject* parent = nullptr);
    ~VisitorStrApplier() override;

    void Visit(StrDataRename& record) override;
    void Visit(StrDelete& record) override;
    void Visit(StrFileRename& record) override;
    void Visit(StrImageProcess& record) override;

    // Sends the filed requests (restorings, then deletions, then permanent deletions) and returns the
    // ids of the items whose records could not be applied.
    std::vector<QString> const& Apply();
    // Those failed records that were given up (dropped): the step no longer needs them. A failed edit
    // whose undo copy is still there is not among them; it keeps its copy and stays in the step.
    std::vector<QString> const& GetDropped() const;

signals:
    void deleteData(LaunchMode mode, DataModels const& items, bool record);
    void deleteDataPermanently(LaunchMode mode, DataModels const& items, bool record);
    void restoreData(LaunchMode mode, DataModels const& items, bool record);

private:
    template <class Record>
    void WorkOrFail(Record& record);

    std::map<DeletedStatus, DataModels> m_work;
    std::vector<QString> m_failed;
    std::vector<QString> m_dropped;
};

} // namespace Kelvor::Brisken::BatchUndo
