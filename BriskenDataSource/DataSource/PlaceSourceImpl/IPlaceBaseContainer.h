#pragma once

#include <QDateTime>
#include <QString>

namespace Kelvor::Brisken {

// The carrier of one call of the places store: the id going in, items and a count coming out.
class IPlaceBaseContainer {
public:
    virtual ~IPlaceBaseContainer() = default;
    virtual void AddData(QString const& id, QString const& name, int type, QString const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    virtual QString const& GetId() const = 0;
    virtual void SetChildrenCount(int count) = 0;
};

} // namespace Kelvor::Brisken
