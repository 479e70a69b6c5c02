/*
 * Holds the rows of a tag dialog and the tags created in it. Setup loads the tags once, filtered
 * and sorted by name, below the optional creation row. The dialog acts through setData: creating
 * asks the outside for a name and an icon by signal and inserts a row in order, removing takes out
 * a row of this list without touching the source. New tags exist only in m_newTags, so the model
 * is itself the icon source and name validator for them, and the caller collects them through
 * RoleNewTags.
 */
#include "BriskenUI/Model/ModelEditTag.h"

#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/ItemNewTag.h"
#include "BriskenUI/Model/ItemTag.h"
#include "BriskenUI/Model/ModelChannels.h"

#include "Oskelt/ObjectsConnector.h"
#include "SorventUtil/Uuid.h"

#include <algorithm>

namespace Kelvor::Brisken {

ModelEditTag::ModelEditTag(std::shared_ptr<IDataSource> const& source, bool canCreate,
                           std::vector<QString> const& tagIds, QObject* parent)
    : QAbstractListModel(parent), m_source(source), m_canCreate(canCreate), m_tagIds(tagIds)
{
    Setup();
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_NEW_TAG_PARAMETERS, this,
                                            "2getNewTagParameters(NewTagParameters&)", false);
}

ModelEditTag::~ModelEditTag() = default;

void ModelEditTag::Setup()
{
    beginResetModel();
    m_items.clear();
    DataModels tags = m_source->GetChildDataSimple(SystemID::Tags, false);
    // An empty id list means no filter, so all tags are shown. The ids are sorted in a copy
    // because binary_search needs them in order.
    if (!m_tagIds.empty()) {
        std::vector<QString> wanted = m_tagIds;
        std::sort(wanted.begin(), wanted.end());
        tags.erase(std::remove_if(tags.begin(), tags.end(),
                                  [&wanted](DataModel const& tag) {
                                      return !std::binary_search(wanted.begin(), wanted.end(), tag.id);
                                  }),
                   tags.end());
    }
    // QString's < compares character codes, so "Zoo" comes before "apple". CreateTag searches with
    // the same comparison and relies on this order.
    std::stable_sort(tags.begin(), tags.end(), [](DataModel const& a, DataModel const& b) { return a.name < b.name; });
    if (m_canCreate)
        m_items.push_back(std::make_unique<ItemNewTag>());
    for (auto const& tag : tags)
        m_items.push_back(std::make_unique<ItemTag>(tag.name, tag.id));
    endResetModel();
}

int ModelEditTag::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_items.size());
}

QVariant ModelEditTag::data(QModelIndex const& index, int role) const
{
    // Concerns the whole list, so it is answered without a valid index.
    if (role == RoleNewTags)
        return QVariant::fromValue(m_newTags);
    if (!index.isValid() || index.row() >= rowCount() || index.column() != 0)
        return {};
    auto const& item = *m_items[static_cast<size_t>(index.row())];
    switch (role) {
    case RoleName:
        return item.GetName();
    case RoleId:
        return item.GetId();
    case RoleIconSource: {
        // The source does not know the tags created here, so their icons come from this model. The
        // casts give both branches one type, and the const is dropped because the variant carries
        // a plain pointer.
        IIconSource const* source = m_newTags.count(item.GetId()) != 0
                                        ? static_cast<IIconSource const*>(this)
                                        : static_cast<IIconSource const*>(m_source.get());
        return QVariant::fromValue(const_cast<IIconSource*>(source));
    }
    case RoleIsCreateRow:
        return item.GetType() == 1;
    default:
        return {};
    }
}

bool ModelEditTag::setData(QModelIndex const& index, QVariant const&, int role)
{
    switch (role) {
    case RoleCreateTag:
        return CreateTag();
    case RoleRemoveRow:
        // An invalid index has row -1, which RemoveRow ignores; the answer is true all the same.
        RemoveRow(index.row());
        return true;
    default:
        return false;
    }
}

Qt::ItemFlags ModelEditTag::flags(QModelIndex const& index) const
{
    Qt::ItemFlags const standard = QAbstractListModel::flags(index);
    if (!index.isValid() || index.row() >= rowCount())
        return standard;
    // The creation row stays enabled but cannot become part of the selection.
    if (m_items[static_cast<size_t>(index.row())]->GetType() == 1)
        return standard & ~Qt::ItemIsSelectable;
    return standard;
}

bool ModelEditTag::CreateTag()
{
    NewTagParameters parameters;
    parameters.validator = this;
    // The receiver must fill the parameters during the emit, and can check names through the
    // validator meanwhile. A name or icon left empty ends the creation with nothing changed.
    emit getNewTagParameters(parameters);
    if (parameters.name.isEmpty() || parameters.icon.isEmpty())
        return false;
    auto item = std::make_unique<ItemTag>(parameters.name, Sorvent::GenerateUuid());
    // The creation row is outside the name order and is skipped by the search. With the rows
    // "Create tag", "Alps" and "Zoo", a new "Lake" is placed at row 2; an equal name would go
    // after the existing one.
    auto const first = m_items.begin() + (m_canCreate && !m_items.empty() ? 1 : 0);
    auto const place = std::upper_bound(first, m_items.end(), parameters.name,
                                        [](QString const& name, auto const& row) { return name < row->GetName(); });
    int const row = static_cast<int>(place - m_items.begin());
    // Stored before the row is announced, so that a view asking for the new row's icon source
    // already gets this model. It also has to come before the item is moved into the list.
    m_newTags[item->GetId()] = {parameters.name, parameters.icon};
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(m_items.begin() + row, std::move(item));
    endInsertRows();
    QModelIndex const created = index(row);
    // data() has no value for RoleCreated; the role only marks this change as a creation and names
    // the new row.
    emit dataChanged(created, created, {RoleCreated});
    return true;
}

// A row outside the list is not removed: there is nothing the delete button could have meant.
void ModelEditTag::RemoveRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
}

QPixmap ModelEditTag::GetIcon(QString const& id, StyleType style) const
{
    auto const found = m_newTags.find(id);
    if (found == m_newTags.end())
        return {};
    // The stored path is a pattern whose placeholder takes the style's name; GetIconPath returns
    // it unfilled.
    return QPixmap(found->second.second.arg(IconHelper::TypeToString(style)));
}

QString ModelEditTag::GetIconPath(QString const& id) const
{
    auto const found = m_newTags.find(id);
    return found == m_newTags.end() ? QString() : found->second.second;
}

bool ModelEditTag::Validate(QString const& name) const
{
    // Compares with the rows shown, including the translated name of the creation row, and is
    // case-sensitive. An empty name passes here and is turned down in CreateTag.
    return std::none_of(m_items.begin(), m_items.end(), [&name](auto const& item) { return item->GetName() == name; });
}

} // namespace Kelvor::Brisken
