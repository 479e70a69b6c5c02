/*
 * Turns a search text or a date range into the rows of a result list. SearchByStr collects records
 * from six source queries and passes them through SortRecords, GroupByName and Fill; SearchByDate
 * puts its hits into one group and goes straight to Fill. Both are started through setData, and
 * data reads the outcome, with list-wide answers on the invalid index. A search stores its text
 * and drops the current row before it replaces the rows.
 */
#include "BriskenUI/Model/ModelSearch.h"

#include "BriskenUI/Model/Item/IItemModelSearchGroup.h"
#include "BriskenUI/Model/Item/IItemModelSearchRecord.h"
#include "BriskenUI/Model/Item/ItemModelSearchEmpty.h"
#include "BriskenUI/Model/Item/ItemModelSearchGroup.h"
#include "BriskenUI/Model/Item/ItemModelSearchRecord.h"

#include "BriskenInt/NaturalSortableName.h"
#include "BriskenInt/SystemID.h"

#include <algorithm>
#include <iterator>

namespace Kelvor::Brisken {

namespace {

void AppendAll(std::vector<SearchInfoRecord>& to, std::vector<SearchInfoRecord>&& from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Natural order of the names, case ignored, then record type; each key is built once.
void SortRecords(std::vector<SearchInfoRecord>& records)
{
    // Each key carries the index of its record, so the sort moves only keys and the comparison can
    // still read the type from the untouched records.
    std::vector<std::pair<NaturalSortableName, size_t>> keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        keys.emplace_back(NaturalSortableName(records[i].name), i);
    // Records equal in both key and type come out in no set order, as std::sort is not stable.
    std::sort(keys.begin(), keys.end(), [&records](auto const& a, auto const& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return records[a.second].type < records[b.second].type;
    });
    std::vector<SearchInfoRecord> sorted;
    sorted.reserve(records.size());
    // Each index occurs once among the keys, so no record is moved from twice.
    for (auto const& key : keys)
        sorted.push_back(std::move(records[key.second]));
    records = std::move(sorted);
}

// A new group starts when the name differs from that of the record before, so only neighbours are
// joined: a, a, b gives {a, a} and {b}. A group gets its first record as soon as it is made, so
// none is empty; Fill relies on this when it calls front().
std::vector<std::vector<SearchInfoRecord>> GroupByName(std::vector<SearchInfoRecord>&& records)
{
    std::vector<std::vector<SearchInfoRecord>> groups;
    for (auto& record : records) {
        if (groups.empty() || groups.back().back().name != record.name)
            groups.emplace_back();
        groups.back().push_back(std::move(record));
    }
    return groups;
}

} // namespace

ModelSearch::ModelSearch(std::shared_ptr<ISearchSource> const& source, QObject* parent)
    : QAbstractListModel(parent), m_source(source)
{}

ModelSearch::~ModelSearch() = default;

int ModelSearch::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_items.size());
}

QVariant ModelSearch::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return RootData(role);
    if (index.row() < 0 || index.row() >= rowCount() || index.column() != 0)
        return {};
    return RowData(*m_items[static_cast<size_t>(index.row())], role);
}

QVariant ModelSearch::RootData(int role) const
{
    switch (role) {
    case Qt::EditRole:
    case SearchRoleText:
        return m_searchText;
    case SearchRoleRecord:
        return CurrentRecord();
    case SearchRoleIconSource:
        // The cast to IIconSource* sets the pointer type that the QVariant holds and that a reader
        // must ask for; const_cast is needed because data is const.
        return QVariant::fromValue(static_cast<IIconSource*>(const_cast<ModelSearch*>(this)));
    case SearchRoleRowCount:
        return rowCount();
    case SearchRoleCurrentRow:
        return m_currentRow;
    case SearchRoleSingleResult:
        // One hit makes two rows, the header and its record. The placeholder for no result is a
        // single row and so does not count.
        return m_items.size() == 2 && m_items[0]->GetType() == IItemModelSearch::Group &&
               m_items[1]->GetType() == IItemModelSearch::Record;
    case SearchRoleHasCurrent:
        return m_currentRow != -1;
    default:
        return {};
    }
}

// Without a current record row there is no record to give.
QVariant ModelSearch::CurrentRecord() const
{
    if (m_currentRow < 0 || m_currentRow >= rowCount())
        return {};
    auto const& item = *m_items[static_cast<size_t>(m_currentRow)];
    if (item.GetType() != IItemModelSearch::Record)
        return {};
    return QVariant::fromValue(item.GetItemModelSearchRecord()->GetSearchInfoRecord());
}

QVariant ModelSearch::RowData(IItemModelSearch const& item, int role) const
{
    switch (role) {
    case Qt::EditRole:
    case SearchRoleText:
        return m_searchText;
    case SearchRoleItemType:
        return QVariant::fromValue(item.GetType());
    case SearchRoleRecord:
        if (item.GetType() != IItemModelSearch::Record)
            return {};
        return QVariant::fromValue(item.GetItemModelSearchRecord()->GetSearchInfoRecord());
    case SearchRoleGroupName:
        if (item.GetType() != IItemModelSearch::Group)
            return {};
        return item.GetItemModelSearchGroup()->GetGroupName();
    case SearchRoleIconSource:
        return QVariant::fromValue(static_cast<IIconSource*>(const_cast<ModelSearch*>(this)));
    case SearchRoleCurrentRow:
        return m_currentRow;
    default:
        return {};
    }
}

// The index is ignored, as these roles concern the whole list. The return value is true for any
// role and any search outcome; whether something was found has to be read from the rows
// afterwards.
bool ModelSearch::setData(QModelIndex const&, QVariant const& value, int role)
{
    switch (role) {
    case SearchRoleSearchByText:
        SearchByStr(value.value<SearchInitializer>().text);
        break;
    case SearchRoleSearchByDate: {
        auto const request = value.value<SearchInitializer>();
        SearchByDate(request.dates.first, request.dates.second, request.text);
        break;
    }
    case SearchRoleCurrentRow:
        // Stored as given; CurrentRecord checks the range and the row type when the record is
        // read. -1 stands for no current row.
        m_currentRow = value.toInt();
        break;
    default:
        break;
    }
    return true;
}

Qt::ItemFlags ModelSearch::flags(QModelIndex const& index) const
{
    Qt::ItemFlags const standard = QAbstractListModel::flags(index);
    if (!index.isValid() || index.row() >= rowCount())
        return standard;
    // Headers and the placeholder are disabled, so a view lets the user pick record rows only.
    if (m_items[static_cast<size_t>(index.row())]->GetType() != IItemModelSearch::Record)
        return standard & ~Qt::ItemIsEnabled;
    return standard;
}

// Ends in one of three states: an empty text leaves no rows at all, a text without hits leaves the
// single placeholder row, and anything else leaves groups of a header and its records. Only the
// last returns true.
bool ModelSearch::SearchByStr(QString const& text)
{
    m_searchText = text;
    // Row numbers mean nothing once the rows are replaced, so the old one is dropped before any of
    // the exits below.
    m_currentRow = -1;
    if (text.isEmpty()) {
        Clear();
        return false;
    }
    std::vector<SearchInfoRecord> records;
    AppendAll(records, m_source->SearchPhotos(text));
    AppendAll(records, m_source->SearchAlbums(text));
    AppendAll(records, m_source->SearchTags(SystemID::Tags, text));
    AppendAll(records, m_source->SearchTags(SystemID::TagsAuto, text));
    AppendAll(records, m_source->SearchCities(text));
    AppendAll(records, m_source->SearchCountries(text));
    if (records.empty()) {
        ShowEmpty();
        return false;
    }
    // GroupByName joins only neighbours, so the records have to be sorted first.
    SortRecords(records);
    Fill(GroupByName(std::move(records)));
    return true;
}

// The hits stay in the order the source gives them, under one header titled with the text instead
// of a record's name.
bool ModelSearch::SearchByDate(QDate const& from, QDate const& to, QString const& text)
{
    m_searchText = text;
    m_currentRow = -1;
    auto records = m_source->SearchPhotoByDate(from, to);
    if (records.empty()) {
        ShowEmpty();
        return false;
    }
    std::vector<std::vector<SearchInfoRecord>> groups;
    groups.push_back(std::move(records));
    Fill(std::move(groups), m_searchText);
    return true;
}

void ModelSearch::Clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void ModelSearch::ShowEmpty()
{
    beginResetModel();
    m_items.clear();
    m_items.push_back(std::make_unique<ItemModelSearchEmpty>());
    endResetModel();
}

void ModelSearch::Fill(std::vector<std::vector<SearchInfoRecord>>&& groups, QString const& title)
{
    size_t total = 0;
    // The extra one is the header row: groups of 2 and 1 records need 3 + 2 = 5 rows.
    for (auto const& group : groups)
        total += group.size() + 1;
    beginResetModel();
    m_items.clear();
    m_items.reserve(total);
    for (auto& group : groups) {
        // The header is made before the loop below moves the records away, as it may need the
        // first one's name. The test is isNull, not isEmpty: the default QString() is null and
        // selects that name, while an empty but non-null title is used as it is.
        m_items.push_back(std::make_unique<ItemModelSearchGroup>(title.isNull() ? group.front().name : title));
        for (auto& record : group)
            m_items.push_back(std::make_unique<ItemModelSearchRecord>(std::move(record)));
    }
    endResetModel();
}

QPixmap ModelSearch::GetIcon(QString const& id, StyleType style) const
{
    // The two-argument form of arg fills both places in one pass, so a percent sign followed by a
    // digit in the identifier is not taken for a place to fill.
    return QPixmap(QStringLiteral(":/BriskenUI/%1/%2.png").arg(id, IconHelper::TypeToString(style)));
}

QString ModelSearch::GetIconPath(QString const&) const
{
    // Icons are handed out as pixmaps through GetIcon; there is no path to give for any
    // identifier.
    return {};
}

} // namespace Kelvor::Brisken
