#pragma once

#include "DataBase/IDataBaseConnection.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <unordered_map>

namespace Kelvor::Brisken {

// The place and country names of the geo ids of one listing, in the display locale, each id looked
// up once. A catalogue holds many photos at few places: joining the geo tables on every row costs
// the engine more than all the rest of a listing. One reader serves one listing on one thread.
class PlaceNameReader {
public:
    struct Names {
        QString place;
        QString country;
    };

    PlaceNameReader(Ambrel::IDataBaseConnection const& connection, int localeId);
    ~PlaceNameReader();
    PlaceNameReader(PlaceNameReader const&) = delete;
    PlaceNameReader& operator=(PlaceNameReader const&) = delete;

    // The names for a stored geo id: the translation of the locale, else the place's own name; null
    // texts for NULL and for an id that names no place (as the left joins of the listings give).
    Names const& Find(QVariant const& geoId);

private:
    Names const& LookUp(qulonglong geoId);

    Ambrel::IDataBaseConnection const& m_connection;
    int const m_localeId;
    std::unique_ptr<Ambrel::ISQLReader> m_reader;
    std::unordered_map<qulonglong, Names> m_names;
    Names const m_none;
};

} // namespace Kelvor::Brisken
