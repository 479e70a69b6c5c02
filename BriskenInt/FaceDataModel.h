/*
 * Carries a face's position, descriptor and person between the code that finds faces and the code
 * that stores them.
 */
#pragma once

#include "Velmora/Geometry.h"
#include "Velmora/ioPath.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// One detected face of a photo; person_id is negative while the face has no person.
struct FaceDataModel {
    using Rect = std::pair<Proc::Geometry::Point<int>, Proc::Geometry::Point<int>>;

    FaceDataModel() = default;
    FaceDataModel(QString const& dataId, ioPath const& path, std::vector<float> const& descriptor, Rect const& rect,
                  int faceId, int personId, QString const& personName)
        : data_id(dataId), path(path), descriptor(descriptor), rect(rect), face_id(faceId), person_id(personId),
          person_name(personName)
    {}
    // Leaves the descriptor and the person's name empty, so code that compares descriptors must
    // not expect one here.
    FaceDataModel(QString const& dataId, ioPath const& path, Rect const& rect, int faceId, int personId)
        : data_id(dataId), path(path), rect(rect), face_id(faceId), person_id(personId)
    {}

    // Looks only at the person: id 0 counts as assigned, -1 does not, and the rectangle and
    // descriptor are not checked.
    bool IsCorrect() const { return person_id >= 0; }

    QString data_id;
    ioPath path;
    std::vector<float> descriptor;
    Rect rect;
    int face_id = 0;
    // Starts at -1 so that a default-constructed face does not pass IsCorrect.
    int person_id = -1;
    QString person_name;
};

} // namespace Kelvor::Brisken
