#pragma once

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/UndoItem.h"

namespace Kelvor::Brisken::BatchUndo {

// Adds to a step header's count every visiting record that counts for its action and target.
class VisitorStrTargetCounter : public IVisitorStr {
public:
    explicit VisitorStrTargetCounter(UndoItem& header);

    void Visit(StrDataRename& record) override;
    void Visit(StrDelete& record) override;
    void Visit(StrFileRename& record) override;
    void Visit(StrImageProcess& record) override;

private:
    UndoItem& m_header;
};

} // namespace Kelvor::Brisken::BatchUndo
