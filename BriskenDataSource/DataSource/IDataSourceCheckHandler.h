#pragma once

namespace Kelvor::Brisken {

// Asked before photos are added: how many of the request's paths the catalogue holds live, in the
// archive or as permanently deleted rows. False cancels the add. It is asked while no catalogue
// lock of the add is held, so it may wait for the user.
class IDataSourceCheckHandler {
public:
    virtual ~IDataSourceCheckHandler() = default;
    virtual bool CheckDataAdd(unsigned long total, unsigned long present, unsigned long archived,
                              unsigned long purged) const = 0;
};

} // namespace Kelvor::Brisken
