#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"

#include "BriskenInt/NaturalSortableName.h"
#include "BriskenInt/SystemID.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

// The section's photos as its whole read gives them, their names' keys and, up to `sorted`, their
// positions in the grid's order by name.
struct SectionNameOrder {
    std::mutex mutex;
    bool direction0 = true;
    // The row of each photo in the catalogue's table; the names (UTF-8) one after the other, each
    // ending where the next begins.
    std::vector<qlonglong> rows;
    std::string names;
    std::vector<std::size_t> nameEnds;
    // The byte keys of the names when every name has one, else the keys themselves.
    std::string keys;
    std::vector<std::size_t> keyEnds;
    std::vector<NaturalSortableName> naturalNames;
    // Positions in the read, in the grid's order from the first to the `sorted`-th; the others
    // follow all of those, in no set order.
    std::vector<std::uint32_t> order;
    std::size_t sorted = 0;
    // The rows of the first page when it was found from the index of names: the order begins with
    // them, and the read (once `read`) holds the other photos of the section.
    std::vector<qlonglong> head;
    bool read = true;
    // The id of the last member read of a folder while it is read a run at a time.
    std::string readAfter;

    std::size_t Size() const { return rows.size(); }
    std::size_t Total() const { return head.size() + rows.size(); }
    // The row of the photo at this place of the order, once the order is sorted up to it.
    qlonglong RowAt(std::size_t i) const { return i < head.size() ? head[i] : rows[order[i - head.size()]]; }

    static std::string_view Part(std::string const& text, std::vector<std::size_t> const& ends, std::size_t i)
    {
        std::size_t const begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }

    void MakeKeys()
    {
        keys.reserve(names.size() * 2);
        keyEnds.reserve(Size());
        for (std::size_t i = 0; i < Size(); ++i) {
            if (!NaturalSortableName::AppendAsciiKey(Part(names, nameEnds, i), keys)) {
                // A name beyond ASCII: the keys themselves order every name.
                keys = std::string();
                keyEnds = std::vector<std::size_t>();
                naturalNames.reserve(Size());
                for (std::size_t n = 0; n < Size(); ++n) {
                    std::string_view const name = Part(names, nameEnds, n);
                    naturalNames.emplace_back(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
                }
                break;
            }
            keyEnds.push_back(keys.size());
        }
        names = std::string();
        nameEnds = std::vector<std::size_t>();
    }

    // The grid's stable sort of the whole read by name: in direction 1 the larger name first; equal
    // names in the order of the read.
    bool Less(std::uint32_t a, std::uint32_t b) const
    {
        if (naturalNames.empty()) {
            std::string_view const first = Part(keys, keyEnds, a);
            std::string_view const second = Part(keys, keyEnds, b);
            if (first != second)
                return direction0 ? first < second : second < first;
        } else if (naturalNames[a] != naturalNames[b]) {
            return direction0 ? naturalNames[a] < naturalNames[b] : naturalNames[a] > naturalNames[b];
        }
        return a < b;
    }

    // Puts the first `count` photos of the order in their places: the first page alone, then all the
    // rest at once.
    void SortUpTo(std::size_t total)
    {
        if (total <= head.size())
            return;
        std::size_t const count = total - head.size();
        if (count <= sorted)
            return;
        auto const less = [this](std::uint32_t a, std::uint32_t b) { return Less(a, b); };
        auto const from = order.begin() + static_cast<std::ptrdiff_t>(sorted);
        if (sorted == 0 && count < Size() / 2) {
            auto const to = order.begin() + static_cast<std::ptrdiff_t>(count);
            std::nth_element(from, to, order.end(), less);
            std::sort(from, to, less);
            sorted = count;
            return;
        }
        std::sort(from, order.end(), less);
        sorted = Size();
        keys = std::string();
        keyEnds = std::vector<std::size_t>();
        naturalNames = std::vector<NaturalSortableName>();
    }
};

namespace {

// A text column as UTF-8, from its bytes when the engine holds UTF-8, else through its text.
void ReadText(Ambrel::ISQLReader const& reader, int column, std::string& text)
{
    if (!reader.Utf8(column, text))
        text = reader.Text(column).toStdString();
}

void AppendName(SectionNameOrder& names, qlonglong row, std::string const& name)
{
    names.rows.push_back(row);
    names.names += name;
    names.nameEnds.push_back(names.names.size());
}

// The photos of the first page are in the order already: they are left out of the rest.
void DropShownNames(SectionNameOrder& names)
{
    if (names.head.empty())
        return;
    std::unordered_set<qlonglong> const shown(names.head.begin(), names.head.end());
    std::vector<qlonglong> rows;
    std::string kept;
    std::vector<std::size_t> keptEnds;
    for (std::size_t i = 0; i < names.Size(); ++i) {
        if (shown.count(names.rows[i]))
            continue;
        rows.push_back(names.rows[i]);
        kept += SectionNameOrder::Part(names.names, names.nameEnds, i);
        keptEnds.push_back(kept.size());
    }
    names.rows = std::move(rows);
    names.names = std::move(kept);
    names.nameEnds = std::move(keptEnds);
}

} // namespace

void SectionPageReader::ReadNames(QString const& folderId, bool archive, QString const& members,
                                  QueryParameters const& parameters, SectionNameOrder& names) const
{
    if (!archive && folderId != SystemID::Unordered)
        ReadLiveMemberNames(folderId, names);
    else
        ReadSelectedNames(members, parameters, names);
    DropShownNames(names);
    names.MakeKeys();
    names.order.resize(names.Size());
    std::iota(names.order.begin(), names.order.end(), 0U);
    names.sorted = 0;
    names.read = true;
}

// The same photos in the same order as the section's whole read: the members of a live folder in the
// order of the folder's index, which is that of their ids. The live items are walked in the order of
// their ids beside them, from the index of ids and names, rather than looked up one by one. The members
// are read a run at a time: a read that gives way to another thread and is made again goes on from the
// last run read.
void SectionPageReader::ReadLiveMemberNames(QString const& folderId, SectionNameOrder& names) const
{
    bool ended = false;
    while (!ended) {
        std::size_t const rowsBefore = names.rows.size();
        std::size_t const namesBefore = names.names.size();
        try {
            std::vector<std::string> const run = ReadMemberRun(folderId, names.readAfter);
            ended = run.size() < static_cast<std::size_t>(NAME_MEMBER_RUN);
            if (!run.empty()) {
                AppendLiveNames(run, names);
                names.readAfter = run.back();
            }
        } catch (...) {
            names.rows.resize(rowsBefore);
            names.names.resize(namesBefore);
            names.nameEnds.resize(rowsBefore);
            throw;
        }
    }
}

// The next run of the folder's member ids past `after` (from the first when empty), in their order.
std::vector<std::string> SectionPageReader::ReadMemberRun(QString const& folderId, std::string const& after) const
{
    std::vector<std::string> run;
    run.reserve(NAME_MEMBER_RUN);
    bool const first = after.empty();
    auto membersRead = m_connection.Read(QStringLiteral("SELECT c.child CHILD FROM child c WHERE c.id = :id") +
                                             (first ? QString() : QStringLiteral(" AND c.child > :after")) +
                                             QStringLiteral(" ORDER BY c.child LIMIT %1").arg(NAME_MEMBER_RUN),
                                         true);
    QueryParameters runParameters{{":id", folderId}};
    if (!first)
        runParameters.emplace_back(":after", QString::fromStdString(after));
    membersRead->Exec(runParameters);
    std::string member;
    while (membersRead->Next()) {
        ReadText(*membersRead, 0, member);
        run.push_back(member);
    }
    return run;
}

// The live items among a run of member ids, walked beside the run in the order of the ids.
void SectionPageReader::AppendLiveNames(std::vector<std::string> const& run, SectionNameOrder& names) const
{
    auto items = m_connection.Read(QStringLiteral("SELECT d.id ID, d.rowid ROW_ID, d.name NAME FROM data d WHERE "
                                                  "d.is_deleted = :is_deleted AND d.id >= :first ORDER BY d.id"),
                                   true);
    items->Exec({{":is_deleted", 0}, {":first", QString::fromStdString(run.front())}});
    int const id = items->IndexOf("ID", true);
    int const row = items->IndexOf("ROW_ID", true);
    int const name = items->IndexOf("NAME", true);
    std::string item;
    std::string text;
    bool more = items->Next();
    if (more)
        ReadText(*items, id, item);
    for (std::string const& member : run) {
        while (more && item < member) {
            more = items->Next();
            if (more)
                ReadText(*items, id, item);
        }
        if (!more)
            break;
        if (item != member)
            continue;
        ReadText(*items, name, text);
        AppendName(names, items->Integer(row), text);
    }
}

// The archive's or the unordered photos, through the section's own selection. A read cut short is made
// again from the start.
void SectionPageReader::ReadSelectedNames(QString const& members, QueryParameters const& parameters,
                                          SectionNameOrder& names) const
{
    names.rows.clear();
    names.names.clear();
    names.nameEnds.clear();
    auto reader = m_connection.Read(QStringLiteral("SELECT d.rowid ROW_ID, d.name NAME ") + members +
                                        QStringLiteral(" ORDER BY d.id"),
                                    true);
    reader->Exec(parameters);
    int const row = reader->IndexOf("ROW_ID", true);
    int const name = reader->IndexOf("NAME", true);
    std::string text;
    while (reader->Next()) {
        ReadText(*reader, name, text);
        AppendName(names, reader->Integer(row), text);
    }
}

namespace {

// The smallest key (direction 0) or one past the largest key (direction 1) that a name can have at
// the place of this one in the index of the names' first texts and numbers, for a name in that
// index's order: the key of its first text and number, or none for the empty name's place.
std::string NameBoundAt(std::string_view name, bool direction0)
{
    std::size_t const digit = name.find_first_of("0123456789");
    std::string_view const text = name.substr(0, std::min(digit, name.size()));
    unsigned long long number = 0;
    for (std::size_t i = digit; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    std::string bound;
    if (direction0 && text.empty() && number == 0)
        return bound;
    for (char const c : text)
        bound.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    bound.push_back('\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        bound.push_back(static_cast<char>((number >> shift) & 0xff));
    if (!direction0)
        bound.push_back('\xff');
    return bound;
}

} // namespace

bool SectionPageReader::WalkFirstNames(QString const& members, QueryParameters const& parameters, int size,
                                       bool direction0, std::vector<qlonglong>& rows, bool& all) const
{
    auto indexes =
        m_connection.Read(QStringLiteral("SELECT count(*) CNT FROM sqlite_master WHERE type = 'index' AND name IN "
                                         "('data_name_order_index', 'data_name_out_of_order_index')"),
                          true);
    indexes->Exec({});
    if (!indexes->Next() || indexes->Integer(0) != 2)
        return false;
    indexes.reset();
    QString const name = QStringLiteral("d.name");
    {
        auto apart = m_connection.Read(QStringLiteral("SELECT 1 ONE ") + members + QStringLiteral(" AND ") +
                                           DatabaseArtifact::NameOutOfOrder(name) + QStringLiteral(" LIMIT 1"),
                                       true);
        apart->Exec(parameters);
        if (apart->Next())
            return false;
    }
    // The walk takes the index of names whatever the engine knows of the catalogue's statistics: a
    // plan that sorted the whole section first would read every name before the first row.
    QString const from = QStringLiteral("FROM data d WHERE ");
    if (!members.startsWith(from))
        return false;
    QString const byIndex =
        QStringLiteral("FROM data d INDEXED BY data_name_order_index WHERE ") + members.mid(from.size());
    QString const direction = direction0 ? QString() : QStringLiteral(" DESC");
    auto reader = m_connection.Read(QStringLiteral("SELECT d.rowid ROW_ID, d.id ID, d.name NAME ") + byIndex +
                                        QStringLiteral(" ORDER BY ") + DatabaseArtifact::NameTextOf(name) + direction +
                                        QStringLiteral(", ") + DatabaseArtifact::NameNumberOf(name) + direction,
                                    true);
    reader->Exec(parameters);
    int const rowColumn = reader->IndexOf("ROW_ID", true);
    int const idColumn = reader->IndexOf("ID", true);
    int const nameColumn = reader->IndexOf("NAME", true);
    struct Candidate {
        std::string key;
        std::string id;
        qlonglong row = 0;
    };
    // The grid's order: equal names in the order of their ids, as the whole read gives them.
    auto const before = [direction0](Candidate const& a, Candidate const& b) {
        if (a.key != b.key)
            return direction0 ? a.key < b.key : b.key < a.key;
        return a.id < b.id;
    };
    auto const textOf = [&reader](int column, std::string& text) {
        if (!reader->Utf8(column, text))
            text = reader->Text(column).toStdString();
    };
    // The page's photos so far, the last of them in the order first.
    std::vector<Candidate> page;
    page.reserve(static_cast<std::size_t>(size) + 1);
    // Many names alike (the same first text and number) are put in order more cheaply whole.
    std::size_t const most = 16 * static_cast<std::size_t>(size) + 1024;
    std::size_t walked = 0;
    bool stopped = false;
    std::string text;
    Candidate next;
    while (reader->Next()) {
        textOf(nameColumn, text);
        next.key.clear();
        if (++walked > most || !NaturalSortableName::AppendAsciiKey(text, next.key))
            return false;
        if (page.size() >= static_cast<std::size_t>(size)) {
            std::string const bound = NameBoundAt(text, direction0);
            std::string const& last = page.front().key;
            if (direction0 ? bound > last : bound < last) {
                stopped = true;
                break;
            }
        }
        textOf(idColumn, next.id);
        next.row = reader->Integer(rowColumn);
        if (page.size() < static_cast<std::size_t>(size)) {
            page.push_back(next);
            std::push_heap(page.begin(), page.end(), before);
        } else if (before(next, page.front())) {
            std::pop_heap(page.begin(), page.end(), before);
            page.back() = next;
            std::push_heap(page.begin(), page.end(), before);
        }
    }
    // The walk that ended past the page's size has left some photos out.
    if (!stopped && walked > static_cast<std::size_t>(size))
        return false;
    std::sort_heap(page.begin(), page.end(), before);
    rows.clear();
    for (Candidate const& candidate : page)
        rows.push_back(candidate.row);
    all = !stopped;
    return true;
}

void SectionPageReader::ReadRecordsByRows(QString const& members, QueryParameters const& parameters,
                                          std::vector<qlonglong> const& wanted, SectionPage& page) const
{
    std::map<qlonglong, std::size_t> positions;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        positions.emplace(wanted[i], i);
    // A few hundred rows a statement, each looked up by its key.
    std::size_t constexpr CHUNK = 250;
    DataModels records;
    records.reserve(wanted.size());
    std::vector<qlonglong> rows;
    rows.reserve(wanted.size());
    PlaceNameReader places(m_connection, m_localeId);
    for (std::size_t first = 0; first < wanted.size(); first += CHUNK) {
        std::size_t const end = std::min(wanted.size(), first + CHUNK);
        QueryParameters withIds = parameters;
        QString const names = BindRun(wanted, first, end, withIds);
        auto reader = m_connection.Read(RECORD_COLUMNS + QStringLiteral(", d.rowid ROW_ID ") + members +
                                            QStringLiteral(" AND d.rowid IN ( %1 )").arg(names),
                                        true);
        reader->Exec(withIds);
        ItemRowReader row(*reader, "ID", true);
        int const geoId = reader->IndexOf("GEO_ID", true);
        int const rowId = reader->IndexOf("ROW_ID", true);
        while (reader->Next()) {
            QVariant const geo = reader->Value(geoId);
            AddRow(records, row, geo.toULongLong(), places.Find(geo));
            rows.push_back(reader->Integer(rowId));
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> at;
    at.reserve(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        auto const found = positions.find(rows[r]);
        at.emplace_back(found != positions.end() ? found->second : wanted.size(), r);
    }
    std::sort(at.begin(), at.end());
    page.records.reserve(page.records.size() + records.size());
    for (auto const& [position, r] : at)
        page.records.push_back(std::move(records[r]));
}

SectionPage SectionPageReader::ReadByName(QString const& folderId, bool archive, QString const& members,
                                          QueryParameters const& parameters, QString const& before, int size,
                                          SectionPageOrder const& order) const
{
    std::size_t const from = before.isNull() ? 0 : static_cast<std::size_t>(std::max(0LL, before.toLongLong()));
    SectionPage page;
    std::vector<qlonglong> rows;
    // The first page of All photos, which is most of the catalogue, from the index of names; the rest
    // of the order is read with the next page.
    bool all = false;
    if (before.isNull() && size > 0 && folderId == SystemID::AllPhotos && !archive &&
        WalkFirstNames(members, parameters, size, order.direction0, rows, all)) {
        page.byName = std::make_shared<SectionNameOrder>();
        page.byName->direction0 = order.direction0;
        page.byName->head = rows;
        page.byName->read = all;
        page.last = all;
        page.next = all ? QString() : QString::number(rows.size());
        ReadRecordsByRows(members, parameters, rows, page);
        return page;
    }
    if (!before.isNull() && order.byName) {
        page.byName = order.byName;
    } else {
        page.byName = std::make_shared<SectionNameOrder>();
        page.byName->direction0 = order.direction0;
        page.byName->read = false;
    }
    {
        SectionNameOrder& names = *page.byName;
        std::lock_guard<std::mutex> lock(names.mutex);
        if (!names.read)
            ReadNames(folderId, archive, members, parameters, names);
        std::size_t const end =
            size > 0 ? std::min(names.Total(), from + static_cast<std::size_t>(size)) : names.Total();
        names.SortUpTo(end);
        for (std::size_t i = std::min(from, end); i < end; ++i)
            rows.push_back(names.RowAt(i));
        page.last = end >= names.Total();
        page.next = page.last ? QString() : QString::number(end);
    }
    page.continued = from > 0;
    ReadRecordsByRows(members, parameters, rows, page);
    return page;
}
} // namespace Kelvor::Brisken
