#pragma once

#include "DataBase/IDataBaseConnection.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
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
    // The id as QVariant::toULongLong gives it, without its conversion machinery for the stored form.
    static qulonglong IdOf(QVariant const& geoId);

private:
    struct Recent {
        qulonglong id = 0;
        Names const* names = nullptr;
    };
    static constexpr std::size_t RECENT = 512;

    Names const& LookUp(qulonglong geoId);

    Ambrel::IDataBaseConnection const& m_connection;
    int const m_localeId;
    std::unique_ptr<Ambrel::ISQLReader> m_reader;
    std::unordered_map<qulonglong, Names> m_names;
    // The last names found at each id's slot: a listing asks for the same few places row after row,
    // and the map's search costs more than the rest of a row's place.
    std::array<Recent, RECENT> m_recent{};
    Names const m_none;
};

} // namespace Kelvor::Brisken
