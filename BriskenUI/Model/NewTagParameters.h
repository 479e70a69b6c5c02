#pragma once

#include "BriskenUI/Model/INameValidator.h"

#include <QMetaType>
#include <QString>

namespace Kelvor::Brisken {

// What a tag list pulls over the bus to create a tag: the receiver fills the name and the icon path
// ("%1" stands for the state word) when the user confirms; both stay empty when the user cancels.
struct NewTagParameters {
    INameValidator* validator = nullptr;
    QString name;
    QString icon;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::NewTagParameters)
