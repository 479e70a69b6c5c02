#pragma once

#include "BriskenInt/FaceDataModel.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// The carrier of one call of the persons and faces store: the id or face it is about going in,
// items, faces and a count coming out.
class IFaceBaseContainer {
public:
    virtual ~IFaceBaseContainer() = default;
    virtual void AddData(QString const& id, QString const& name, int type, QString const& path,
                         QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                         unsigned long long geoId, QString const& placeName, QString const& countryName) = 0;
    virtual QString const& GetId() const = 0;
    virtual void SetChildrenCount(int count) = 0;
    virtual void AddFaceData(FaceDataModel const& face) = 0;
    virtual std::vector<FaceDataModel> const& GetFaceData() const = 0;
};

} // namespace Kelvor::Brisken
