#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace Kelvor::Brisken {

// Asked on the bus before an operation leaves the current screen; any receiver may clear `accepted`.
struct BriskenStateChangeRequest {
    // The data key under which the request carries the items concerned.
    static QString const KEY_DATA_MODELS;

    BriskenStateChangeRequest(BriskenState from, BriskenState to, QMap<QString, QVariant> data = {});

    BriskenState from;
    BriskenState to;
    bool accepted = true;
    QMap<QString, QVariant> data;
};

} // namespace Kelvor::Brisken
