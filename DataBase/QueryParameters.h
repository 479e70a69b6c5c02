#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace Kelvor::Ambrel {

// (placeholder name as written in the statement, value) pairs, bound by name in order.
using QueryParameters = std::vector<std::pair<QString, QVariant>>;

} // namespace Kelvor::Ambrel
