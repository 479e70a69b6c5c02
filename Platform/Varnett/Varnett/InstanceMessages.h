#pragma once

#include <QByteArray>

namespace Kelvor::App::InstanceMessages {

// One line a message on the instances' socket.
inline QByteArray const ACTIVATE = QByteArrayLiteral("ACTIVATE");

} // namespace Kelvor::App::InstanceMessages
