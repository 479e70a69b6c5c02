#pragma once

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include <QString>

#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// Finds, when a record joins a reopened step, the records it cancels: the first record visited is
// the new one, the later ones those already in the step.
class VisitorStrAnnihilator : public IVisitorStr {
public:
    explicit VisitorStrAnnihilator(std::vector<QString>& ids);

    void Visit(StrDataRename& record) override;
    void Visit(StrDelete& record) override;
    void Visit(StrFileRename& record) override;
    void Visit(StrImageProcess& record) override;

    // Whether the new record is cancelled by one already in the step.
    bool IsAnnihilated() const;

private:
    template <class Record>
    void VisitAny(Record*& first, Record& record);

    bool m_started = false;
    StrDataRename* m_dataRename = nullptr;
    StrDelete* m_delete = nullptr;
    StrFileRename* m_fileRename = nullptr;
    StrImageProcess* m_imageProcess = nullptr;
    bool m_annihilated = false;
    std::vector<QString>& m_ids;
};

} // namespace Kelvor::Brisken::BatchUndo
