#pragma once

#include <QString>

namespace Kelvor::Brisken {

// Name, type and element count of a catalogue item by id.
class IDataInfoProvider {
public:
    virtual ~IDataInfoProvider() = default;
    virtual QString GetDataName(QString const& id) const = 0;
    virtual int GetDataType(QString const& id) const = 0;
    // The number shown for the item in the user interface.
    virtual int GetDataCountElement(QString const& id) const = 0;
    // True when the item's parent is the tags folder.
    virtual bool IsTag(QString const& id) const = 0;
};

} // namespace Kelvor::Brisken
