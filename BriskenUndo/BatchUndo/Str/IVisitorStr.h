#pragma once

namespace Kelvor::Brisken::BatchUndo {

class StrDataRename;
class StrDelete;
class StrFileRename;
class StrImageProcess;

// The kind-specific work on undo records, reached by double dispatch.
class IVisitorStr {
public:
    virtual ~IVisitorStr() = default;
    virtual void Visit(StrDataRename& record) = 0;
    virtual void Visit(StrDelete& record) = 0;
    virtual void Visit(StrFileRename& record) = 0;
    virtual void Visit(StrImageProcess& record) = 0;
};

} // namespace Kelvor::Brisken::BatchUndo
