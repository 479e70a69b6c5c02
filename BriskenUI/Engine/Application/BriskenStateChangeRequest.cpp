/*
 * Defines the items key and the constructor, which takes the data map by value and moves it into
 * the request.
 */
#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"

#include <utility>

namespace Kelvor::Brisken {

QString const BriskenStateChangeRequest::KEY_DATA_MODELS = QStringLiteral("KEY_DATA_MODELS");

BriskenStateChangeRequest::BriskenStateChangeRequest(BriskenState from, BriskenState to, QMap<QString, QVariant> data)
    : from(from), to(to), data(std::move(data))
{}

} // namespace Kelvor::Brisken
