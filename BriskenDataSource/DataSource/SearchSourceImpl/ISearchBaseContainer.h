#pragma once

#include "BriskenInt/SearchInfoRecord.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The carrier of one call of the search store: a folder or parent id, a search text or a date
// interval going in, items or suggestions coming out.
class ISearchBaseContainer {
public:
    virtual ~ISearchBaseContainer() = default;
    virtual void AddData(QString const& id, QString const& name, int type, QString const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    virtual QString const& GetId() const = 0;
    virtual QString GetSearchStr() const = 0;
    virtual std::pair<QDateTime, QDateTime> const& GetSearchDates() const = 0;
    virtual void SetSearchInfo(std::vector<SearchInfoRecord>&& records) = 0;
};

} // namespace Kelvor::Brisken
