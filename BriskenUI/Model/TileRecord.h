#pragma once

#include "BriskenInt/DataModel.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// One record of the tile grid, held in a few bytes: the id packed by its digits, the folder of the
// path and the place shared with the other records of the grid, the file name in the grid's text
// pool and the name only when it is not the file name. Its store gives back the very record it was
// made of.
struct TileRecord {
    QString name; // null when the name is the path's file name, with or without its extension
    QDateTime date_time;
    QDateTime import_time;
    unsigned long long file_size = 0;
    std::uint32_t folder = 0;
    std::uint32_t file = 0;
    std::uint32_t place = 0;
    std::int32_t type = 0;
    std::uint16_t fileLength = 0;
    std::uint8_t id[18] = {};
    std::uint8_t idForm = 0;
    std::uint8_t idLength = 0;
    std::uint8_t flags = 0;
};

using TileGroup = std::vector<TileRecord>;

// The packed id of a record, for looking records up by id without making their texts.
using TileId = std::array<std::uint8_t, 20>;

struct TileIdHash {
    std::size_t operator()(TileId const& id) const noexcept;
};

using TileIdSet = std::unordered_set<TileId, TileIdHash>;

// The texts that the tile records of one grid share, and the conversions between the records and
// the items that everything outside the grid works on. It is used from one thread (the GUI thread).
class TileRecordStore {
public:
    TileRecordStore();
    ~TileRecordStore();
    TileRecordStore(TileRecordStore const&) = delete;
    TileRecordStore& operator=(TileRecordStore const&) = delete;

    TileRecord Keep(DataModel const& item);
    DataModel Item(TileRecord const& record) const;
    DataModels Items(TileGroup const& group) const;
    QString Id(TileRecord const& record) const;
    // Whether the record has the id, without making its text.
    bool HasId(TileRecord const& record, QString const& id) const;
    static TileId Key(TileRecord const& record);
    // The key of the records with the id; false when no record of the store can have it.
    bool KeyOf(QString const& id, TileId& key) const;
    ioPath Path(TileRecord const& record) const;
    QString Name(TileRecord const& record) const;
    // The order of two records' paths by their UTF-8 bytes (below, equal or above 0), without making them.
    int ComparePaths(TileRecord const& a, TileRecord const& b) const;
    DataModel::GeoInfo const& Geo(TileRecord const& record) const { return m_places[record.place]; }
    bool HasPath(TileRecord const& record) const;
    bool IsLost(TileRecord const& record) const;
    // Forgets every text: the records kept before can no longer be read.
    void Clear();

private:
    class TextPool;

    void KeepId(QString const& id, TileRecord& record);
    void KeepPath(std::string const& path, QString const& name, TileRecord& record);
    std::uint32_t KeepPlace(DataModel::GeoInfo const& geo);
    char const* FileText(TileRecord const& record) const;
    // The path of a record as its folder and the rest.
    std::pair<std::string_view, std::string_view> PathParts(TileRecord const& record) const;

    std::unique_ptr<TextPool> m_files;
    // A deque, so that the texts never move under the views that index them.
    std::deque<std::string> m_folders;
    std::unordered_map<std::string_view, std::uint32_t> m_folderIndex;
    std::size_t m_lastFolder = 0;
    std::vector<DataModel::GeoInfo> m_places;
    std::unordered_map<unsigned long long, std::vector<std::uint32_t>> m_placeIndex;
    // The ids that do not pack, and the paths that do not split into a folder and a short name.
    std::vector<QString> m_otherIds;
    QHash<QString, std::uint32_t> m_otherIdIndex;
    std::vector<std::string> m_otherPaths;
    mutable std::string m_pathBuffer;
};

} // namespace Kelvor::Brisken
