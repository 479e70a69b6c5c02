/*
 * Turns items into compact records and back. Keep packs the id's digits into the record itself and
 * puts folders, file names, places and texts that do not fit into tables of the store, leaving
 * only indices in the record. Id, Name, Path and Item rebuild the values from both, so a record is
 * readable only with the store that made it, and only until Clear. Key and KeyOf give equal bytes
 * for equal ids, so a record can be found from an id text.
 */
#include "BriskenUI/Model/TileRecord.h"

#include <algorithm>
#include <cstring>

namespace Kelvor::Brisken {
namespace {

// The id is the digits of a lower-case hexadecimal text, with or without the dashes of a UUID.
constexpr std::uint8_t HEX_ID = 0;
constexpr std::uint8_t UUID_ID = 1;
constexpr std::uint8_t OTHER_ID = 2;
// 36 digits at two per byte fill the 18 bytes of a packed id; a UUID text is also 36 long, with 32
// digits and 4 dashes.
constexpr int MAX_PACKED_ID = 36;

constexpr std::uint8_t NAME_IS_FILE = 1;
constexpr std::uint8_t NO_PATH = 2;
constexpr std::uint8_t OTHER_PATH = 4;
// The name is the file name without its last extension, as the import names a photo.
constexpr std::uint8_t NAME_IS_STEM = 8;

constexpr std::size_t BLOCK_SIZE = 1 << 16;
// A file name longer than this is kept with its whole path.
constexpr std::size_t MAX_FILE = 4096;

char const DIGITS[] = "0123456789abcdef";

// Upper-case digits stay at -1 on purpose of the round trip: Id writes lower-case digits, so a
// packed "A3" would come back as "a3".
struct HexTable {
    HexTable()
    {
        for (auto& value : values)
            value = -1;
        for (int i = 0; i < 10; ++i)
            values['0' + i] = static_cast<signed char>(i);
        for (int i = 0; i < 6; ++i)
            values['a' + i] = static_cast<signed char>(10 + i);
    }
    signed char values[128];
};

int HexValue(QChar c)
{
    static HexTable const table;
    ushort const u = c.unicode();
    return u < 128 ? table.values[u] : -1;
}

bool IsUuidDash(int i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

bool PackDigits(QString const& id, bool uuid, std::uint8_t (&packed)[18])
{
    // Digits are OR-ed in below and Key copies all 18 bytes, so leftovers of an earlier failed
    // attempt would spoil both the id and its key.
    std::fill(std::begin(packed), std::end(packed), std::uint8_t(0));
    int nibble = 0;
    for (int i = 0; i < id.size(); ++i) {
        if (uuid && IsUuidDash(i)) {
            if (id[i] != QLatin1Char('-'))
                return false;
            continue;
        }
        int const value = HexValue(id[i]);
        if (value < 0)
            return false;
        // The first digit of a pair goes into the high half: "a3f" becomes A3 F0. "a3f0" gives the
        // same bytes, and only the kept length tells the two apart.
        packed[nibble / 2] |= static_cast<std::uint8_t>(nibble % 2 ? value : value << 4);
        ++nibble;
    }
    return true;
}

// The index of a record's text kept aside, in the bytes of its packed id.
std::uint32_t OtherIndex(TileRecord const& record)
{
    std::uint32_t index = 0;
    std::memcpy(&index, record.id, sizeof index);
    return index;
}

bool SameText(QString const& name, char const* utf8, std::size_t length)
{
    // A length of 0 is how StemLength says that there is no stem, so an empty name must not match
    // it.
    if (length == 0)
        return false;
    // ASCII text has as many UTF-16 units as UTF-8 bytes, so it is compared without making a
    // string. A byte from 0x80 up leaves the answer to the full conversion below.
    if (static_cast<std::size_t>(name.size()) == length) {
        bool ascii = true;
        for (std::size_t i = 0; i < length && ascii; ++i) {
            auto const byte = static_cast<unsigned char>(utf8[i]);
            if (byte >= 0x80)
                ascii = false;
            else if (name[static_cast<int>(i)].unicode() != byte)
                return false;
        }
        if (ascii)
            return true;
    }
    return name == QString::fromUtf8(utf8, static_cast<int>(length));
}

// The length of the file name before its last dot; 0 when it has none past its first character.
std::size_t StemLength(char const* file, std::size_t length)
{
    // "a.tar.gz" gives 5, the length of "a.tar". The loop stops before the first character, so
    // ".nomedia" gives 0.
    for (std::size_t i = length; i > 1; --i)
        if (file[i - 1] == '.')
            return i - 1;
    return 0;
}

// The order of the texts a1 + a2 and b1 + b2 by their bytes.
int CompareJoined(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2)
{
    // Walks both texts piece by piece without joining them. For "a/" + "z.jpg" against "a/b/" +
    // "c.jpg", "a/" ties, then "z." against "b/" puts the second text first, although its folder
    // is the longer one.
    for (;;) {
        if (a1.empty()) {
            // The first text has run out: the two are equal if the second has as well, otherwise
            // the shorter one sorts first.
            if (a2.empty())
                return b1.empty() && b2.empty() ? 0 : -1;
            a1 = a2;
            a2 = {};
            continue;
        }
        if (b1.empty()) {
            if (b2.empty())
                return 1;
            b1 = b2;
            b2 = {};
            continue;
        }
        std::size_t const common = std::min(a1.size(), b1.size());
        if (int const order = a1.substr(0, common).compare(b1.substr(0, common)); order != 0)
            return order;
        a1.remove_prefix(common);
        b1.remove_prefix(common);
    }
}

} // namespace

// File names packed one after the other in blocks that never move.
class TileRecordStore::TextPool {
public:
    // A text never spans two blocks; what is left of a full block stays unused. The length must
    // not exceed BLOCK_SIZE, which KeepPath ensures through MAX_FILE.
    std::uint32_t Add(char const* text, std::size_t length)
    {
        if (m_blocks.empty() || m_used + length > BLOCK_SIZE) {
            m_blocks.push_back(std::make_unique<char[]>(BLOCK_SIZE));
            m_used = 0;
        }
        std::memcpy(m_blocks.back().get() + m_used, text, length);
        // The block number goes above the low 16 bits and the offset into them: block 2 at offset
        // 300 gives 2 * 65536 + 300 = 131372.
        auto const handle = static_cast<std::uint32_t>(((m_blocks.size() - 1) << 16) | m_used);
        m_used += length;
        return handle;
    }

    // The text has no closing zero, so it must be read with the length kept in the record.
    char const* Text(std::uint32_t handle) const { return m_blocks[handle >> 16].get() + (handle & 0xFFFF); }

private:
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_used = 0;
};

std::size_t TileIdHash::operator()(TileId const& id) const noexcept
{
    // The words start at zero so that bytes beyond the end of the id have a fixed value; otherwise
    // equal ids could hash differently.
    std::uint64_t words[3] = {0, 0, 0};
    std::memcpy(words, id.data(), id.size());
    std::uint64_t hash = words[0] * 0x9E3779B97F4A7C15ULL;
    hash ^= (words[1] + 0x632BE59BD9B4E019ULL + (hash << 6) + (hash >> 2)) * 0xC2B2AE3D27D4EB4FULL;
    hash ^= (words[2] + 0x165667B19E3779F9ULL + (hash << 6) + (hash >> 2)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

TileRecordStore::TileRecordStore() : m_files(std::make_unique<TextPool>())
{}

TileRecordStore::~TileRecordStore() = default;

void TileRecordStore::Clear()
{
    // Replacing the pool frees the blocks, so records, keys of texts kept aside and views from
    // PathParts made before this call must not be used any more.
    m_files = std::make_unique<TextPool>();
    m_folders.clear();
    m_folderIndex.clear();
    m_lastFolder = 0;
    m_places.clear();
    m_placeIndex.clear();
    m_otherIds.clear();
    m_otherIdIndex.clear();
    m_otherPaths.clear();
}

TileRecord TileRecordStore::Keep(DataModel const& item)
{
    TileRecord record;
    KeepId(item.id, record);
    KeepPath(item.path.utf8string(), item.name, record);
    // The name is stored only when it cannot be read back from the file name. Records without a
    // path or with an overlong file name have neither flag and so keep it here.
    if ((record.flags & (NAME_IS_FILE | NAME_IS_STEM)) == 0)
        record.name = item.name;
    record.type = static_cast<std::int32_t>(item.type);
    record.place = KeepPlace(item.geo);
    record.date_time = item.date_time;
    record.import_time = item.import_time;
    record.file_size = item.file_size;
    return record;
}

void TileRecordStore::KeepId(QString const& id, TileRecord& record)
{
    int const length = id.size();
    // The plain form is tried first; a dash makes it fail, which leads a UUID to the second
    // attempt. An empty, longer or otherwise different id is kept as text.
    if (length > 0 && length <= MAX_PACKED_ID && PackDigits(id, false, record.id)) {
        record.idForm = HEX_ID;
    } else if (length == MAX_PACKED_ID && PackDigits(id, true, record.id)) {
        record.idForm = UUID_ID;
    } else {
        record.idForm = OTHER_ID;
        // Equal texts must share one index, because the index becomes the packed id and so part of
        // the key.
        auto found = m_otherIdIndex.constFind(id);
        if (found == m_otherIdIndex.constEnd()) {
            found = m_otherIdIndex.insert(id, static_cast<std::uint32_t>(m_otherIds.size()));
            m_otherIds.push_back(id);
        }
        std::uint32_t const index = found.value();
        std::fill(std::begin(record.id), std::end(record.id), std::uint8_t(0));
        std::memcpy(record.id, &index, sizeof index);
    }
    record.idLength = static_cast<std::uint8_t>(record.idForm == OTHER_ID ? 0 : length);
}

std::uint32_t TileRecordStore::KeepPlace(DataModel::GeoInfo const& geo)
{
    auto& indices = m_placeIndex[geo.geo_id];
    for (std::uint32_t index : indices) {
        auto const& kept = m_places[index];
        // Qt treats a null and an empty string as equal, so nullness is compared separately to
        // give back the same kind of string.
        if (kept.place == geo.place && kept.country == geo.country && kept.place.isNull() == geo.place.isNull() &&
            kept.country.isNull() == geo.country.isNull())
            return index;
    }
    auto const index = static_cast<std::uint32_t>(m_places.size());
    m_places.push_back(geo);
    indices.push_back(index);
    return index;
}

void TileRecordStore::KeepPath(std::string const& path, QString const& name, TileRecord& record)
{
    if (path.empty()) {
        record.flags |= NO_PATH;
        return;
    }
    std::size_t const slash = path.rfind('/');
    // The folder keeps its closing slash, so joining is plain appending: "/a/b/c.jpg" splits into
    // "/a/b/" and "c.jpg". Without a slash the folder is empty.
    std::size_t const start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t const length = path.size() - start;
    if (length > MAX_FILE) {
        record.flags |= OTHER_PATH;
        record.file = static_cast<std::uint32_t>(m_otherPaths.size());
        m_otherPaths.push_back(path);
        return;
    }
    // Records come mostly folder by folder: the folder of the last one is tried first.
    if (m_lastFolder < m_folders.size() && m_folders[m_lastFolder].size() == start &&
        path.compare(0, start, m_folders[m_lastFolder]) == 0) {
        record.folder = static_cast<std::uint32_t>(m_lastFolder);
    } else {
        std::string_view const folder(path.data(), start);
        auto found = m_folderIndex.find(folder);
        if (found == m_folderIndex.end()) {
            auto const index = static_cast<std::uint32_t>(m_folders.size());
            m_folders.emplace_back(folder);
            // The key views the string kept in m_folders, not the caller's path, which may be gone
            // after this call. The kept strings must therefore stay where they are while the index
            // lives.
            found = m_folderIndex.emplace(std::string_view(m_folders.back()), index).first;
        }
        record.folder = found->second;
        m_lastFolder = found->second;
    }
    record.file = m_files->Add(path.data() + start, length);
    record.fileLength = static_cast<std::uint16_t>(length);
    // For the file "IMG_1.jpg", the name "IMG_1.jpg" matches here and "IMG_1" matches as the stem
    // below; "Beach" matches neither and is stored by Keep.
    if (SameText(name, path.data() + start, length))
        record.flags |= NAME_IS_FILE;
    else if (SameText(name, path.data() + start, StemLength(path.data() + start, length)))
        record.flags |= NAME_IS_STEM;
}

char const* TileRecordStore::FileText(TileRecord const& record) const
{
    return m_files->Text(record.file);
}

QString TileRecordStore::Id(TileRecord const& record) const
{
    if (record.idForm == OTHER_ID)
        return m_otherIds[OtherIndex(record)];
    QString text(record.idLength, Qt::Uninitialized);
    QChar* out = text.data();
    int nibble = 0;
    // i counts characters and nibble counts digits only, so after the dash at 8, position 9 of a
    // UUID reads digit 8, the high half of byte 4.
    for (int i = 0; i < record.idLength; ++i) {
        if (record.idForm == UUID_ID && IsUuidDash(i)) {
            out[i] = QLatin1Char('-');
            continue;
        }
        std::uint8_t const byte = record.id[nibble / 2];
        out[i] = QLatin1Char(DIGITS[nibble % 2 ? byte & 0xF : byte >> 4]);
        ++nibble;
    }
    return text;
}

bool TileRecordStore::HasId(TileRecord const& record, QString const& id) const
{
    if (record.idForm == OTHER_ID)
        return m_otherIds[OtherIndex(record)] == id;
    if (id.size() != record.idLength)
        return false;
    int nibble = 0;
    for (int i = 0; i < record.idLength; ++i) {
        if (record.idForm == UUID_ID && IsUuidDash(i)) {
            if (id[i] != QLatin1Char('-'))
                return false;
            continue;
        }
        std::uint8_t const byte = record.id[nibble / 2];
        // HexValue gives -1 for anything but a lower-case digit, which equals no half byte, so a
        // foreign character fails here too.
        if (HexValue(id[i]) != (nibble % 2 ? byte & 0xF : byte >> 4))
            return false;
        ++nibble;
    }
    return true;
}

TileId TileRecordStore::Key(TileRecord const& record)
{
    TileId key{};
    std::copy(std::begin(record.id), std::end(record.id), key.begin());
    // Form and length belong to the key: a UUID and its 32 digits without dashes pack to the same
    // bytes but are different ids.
    key[18] = record.idForm;
    key[19] = record.idLength;
    return key;
}

// Must choose the form by the same steps as KeepId, or lookups miss kept records. True means only
// that a key could be made: a packable id gets one even if no record has it.
bool TileRecordStore::KeyOf(QString const& id, TileId& key) const
{
    TileRecord probe;
    int const length = id.size();
    if (length > 0 && length <= MAX_PACKED_ID && PackDigits(id, false, probe.id)) {
        probe.idForm = HEX_ID;
    } else if (length == MAX_PACKED_ID && PackDigits(id, true, probe.id)) {
        probe.idForm = UUID_ID;
    } else {
        auto const found = m_otherIdIndex.constFind(id);
        // A text never kept aside belongs to no record; the caller's key is left as it was and
        // nothing is added to the store.
        if (found == m_otherIdIndex.constEnd())
            return false;
        probe.idForm = OTHER_ID;
        std::uint32_t const index = found.value();
        std::fill(std::begin(probe.id), std::end(probe.id), std::uint8_t(0));
        std::memcpy(probe.id, &index, sizeof index);
    }
    probe.idLength = static_cast<std::uint8_t>(probe.idForm == OTHER_ID ? 0 : length);
    key = Key(probe);
    return true;
}

bool TileRecordStore::HasPath(TileRecord const& record) const
{
    return (record.flags & NO_PATH) == 0;
}

// Although const, this writes the shared m_pathBuffer, so calls on one store must not overlap
// between threads.
ioPath TileRecordStore::Path(TileRecord const& record) const
{
    if (!HasPath(record))
        return {};
    if (record.flags & OTHER_PATH)
        return ioPath(m_otherPaths[record.file]);
    // The text is put together in a buffer that stays, so that the path is the only allocation.
    m_pathBuffer.assign(m_folders[record.folder]).append(FileText(record), record.fileLength);
    return ioPath(m_pathBuffer);
}

std::pair<std::string_view, std::string_view> TileRecordStore::PathParts(TileRecord const& record) const
{
    if (!HasPath(record))
        return {};
    // An overlong path is handed over whole as the first part, with an empty second part;
    // CompareJoined gives the same order wherever the split lies.
    if (record.flags & OTHER_PATH)
        return {m_otherPaths[record.file], {}};
    return {m_folders[record.folder], std::string_view(FileText(record), record.fileLength)};
}

int TileRecordStore::ComparePaths(TileRecord const& a, TileRecord const& b) const
{
    auto const [folderA, fileA] = PathParts(a);
    auto const [folderB, fileB] = PathParts(b);
    // Each folder text is kept once, so the same address and size mean the same folder, and
    // comparing the file names is enough.
    if (folderA.data() == folderB.data() && folderA.size() == folderB.size())
        return fileA.compare(fileB);
    return CompareJoined(folderA, fileA, folderB, fileB);
}

QString TileRecordStore::Name(TileRecord const& record) const
{
    if (record.flags & NAME_IS_FILE)
        return QString::fromUtf8(FileText(record), record.fileLength);
    if (record.flags & NAME_IS_STEM)
        return QString::fromUtf8(FileText(record), static_cast<int>(StemLength(FileText(record), record.fileLength)));
    return record.name;
}

bool TileRecordStore::IsLost(TileRecord const& record) const
{
    // A record without a path does not count as lost. The answer is not remembered: the path is
    // built and checked at each call.
    return HasPath(record) && !Path(record).exists();
}

DataModel TileRecordStore::Item(TileRecord const& record) const
{
    // Only the fields stored by Keep are filled in; any other field stays as DataModel initializes
    // it.
    DataModel item;
    item.id = Id(record);
    item.name = Name(record);
    item.type = static_cast<ItemType>(record.type);
    item.path = Path(record);
    item.date_time = record.date_time;
    item.file_size = record.file_size;
    item.geo = Geo(record);
    item.import_time = record.import_time;
    return item;
}

DataModels TileRecordStore::Items(TileGroup const& group) const
{
    DataModels items;
    items.reserve(group.size());
    for (auto const& record : group)
        items.push_back(Item(record));
    return items;
}

} // namespace Kelvor::Brisken
