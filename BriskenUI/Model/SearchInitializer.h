#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <utility>

namespace Kelvor::Brisken {

// A search request from the search field: the text as shown, and for a date search the first and last day.
struct SearchInitializer {
    QString text;
    std::pair<QDate, QDate> dates;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::SearchInitializer)
