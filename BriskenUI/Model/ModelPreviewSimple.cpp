#include "BriskenUI/Model/ModelPreviewSimple.h"

#include "BriskenUI/Model/BrokenFileMark.h"

#include "Quolm/ThemePalette.h"

#include "SorventUtil/PreviewRequester.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <map>
#include <set>

namespace Kelvor::Brisken {

namespace {

QString const ICON_PHOTO_SELECTED_PATH = QStringLiteral(":/BriskenUI/ItemRowTiles/SelectedState/normal.png");

// One row's thumbnail request; tells the model through the callback once a pixmap arrived.
class Previewer : public Sorvent::PreviewRequester {
public:
    explicit Previewer(int row) : row(row) {}

    void SetPixmap(Ambrel::IPreviewRequester::Mode mode, QPixmap const& delivered) override
    {
        pixmap = delivered;
        answered = true;
        // The model may drop this previewer inside the callback; the copy outlives it.
        auto const callback = m_callback;
        callback(row, mode);
    }

    int row;
    bool answered = false;
    QPixmap pixmap;
    std::function<void(int, Ambrel::IPreviewRequester::Mode)> m_callback = [](int, Ambrel::IPreviewRequester::Mode) {};
};

QPixmap Darkened(QPixmap const& source)
{
    QPixmap copy = source;
    QPainter painter(&copy);
    QLinearGradient gradient(0, 0, 0, copy.height());
    gradient.setColorAt(0, App::ThemeColor(App::ThemeRole::TileGradientTop));
    gradient.setColorAt(1, App::ThemeColor(App::ThemeRole::TileGradientBottom));
    painter.fillRect(copy.rect(), gradient);
    return copy;
}

void DrawFrame(QPixmap& pixmap)
{
    QPainter painter(&pixmap);
    painter.setPen(QPen(App::ThemeColor(App::ThemeRole::TileBorder), 1));
    painter.drawRect(QRect(0, 0, pixmap.width() - 1, pixmap.height() - 1));
}

} // namespace

struct ModelPreviewSimple::Impl {
    std::vector<DataModel> items;
    size_t current = 0;
    QSize previewSize;
    std::set<int> failedRows;
    // The photos kept in the list although they have no thumbnail (the current one when it failed):
    // shown with the broken-file mark and not asked for again.
    std::set<QString> brokenIds;
    std::map<int, std::shared_ptr<Previewer>> previewers;
};

ModelPreviewSimple::ModelPreviewSimple(QObject* parent, bool darkenNormalIcon)
    : QAbstractListModel(parent), m_impl(new Impl), m_darkenNormalIcon(darkenNormalIcon)
{}

ModelPreviewSimple::ModelPreviewSimple(std::vector<DataModel>&& items, size_t current, QObject* parent,
                                       bool darkenNormalIcon)
    : ModelPreviewSimple(parent, darkenNormalIcon)
{
    m_impl->items = std::move(items);
    m_impl->current = current;
}

ModelPreviewSimple::~ModelPreviewSimple() = default;

int ModelPreviewSimple::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_impl->items.size());
}

QVariant ModelPreviewSimple::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return RootData(role);
    if (index.model() != this || index.column() != 0 || index.row() < 0 || index.row() >= rowCount())
        return {};
    return RowData(index.row(), role);
}

QVariant ModelPreviewSimple::RootData(int role) const
{
    switch (role) {
    case SimpleRoleCurrentIndex:
        return static_cast<int>(m_impl->current);
    case SimpleRoleCurrentData:
        if (m_impl->current < m_impl->items.size())
            return QVariant::fromValue(m_impl->items[m_impl->current]);
        return QVariant::fromValue(DataModel());
    case SimpleRoleAllItems:
        return QVariant::fromValue(&m_impl->items);
    default:
        return {};
    }
}

QVariant ModelPreviewSimple::RowData(int row, int role) const
{
    auto const& item = m_impl->items[static_cast<size_t>(row)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(item.path.utf8string());
    case Qt::DecorationRole:
        return Icon(row);
    case SimpleRoleData:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QIcon ModelPreviewSimple::Icon(int row) const
{
    if (m_impl->brokenIds.count(m_impl->items[static_cast<size_t>(row)].id) != 0)
        return IconFrom(BrokenFileMark(m_impl->previewSize));
    auto const pending = m_impl->previewers.find(row);
    if (pending != m_impl->previewers.end())
        return IconFrom(pending->second->pixmap);
    auto previewer = std::make_shared<Previewer>(row);
    auto const& size = m_impl->previewSize;
    previewer->RegisterPreviewRequest(QString(), m_impl->items[static_cast<size_t>(row)].path, size.width(),
                                      size.height());
    if (previewer->answered)
        return IconFrom(previewer->pixmap);
    auto* self = const_cast<ModelPreviewSimple*>(this);
    previewer->m_callback = [self](int answered, Ambrel::IPreviewRequester::Mode mode) {
        self->OnSetPixmap(answered, mode);
    };
    m_impl->previewers.emplace(row, std::move(previewer));
    return QIcon();
}

QIcon ModelPreviewSimple::IconFrom(QPixmap const& pixmap) const
{
    if (pixmap.isNull())
        return QIcon();
    auto const scaled = [this](QPixmap const& source) {
        return source.scaled(m_impl->previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    QIcon icon;
    QPixmap const darkened = Darkened(pixmap);
    if (m_darkenNormalIcon) {
        icon.addPixmap(scaled(pixmap), QIcon::Active, QIcon::Off);
        icon.addPixmap(scaled(darkened), QIcon::Normal, QIcon::Off);
        QPixmap framed = pixmap;
        DrawFrame(framed);
        icon.addPixmap(scaled(framed), QIcon::Selected, QIcon::Off);
        return icon;
    }
    icon.addPixmap(scaled(pixmap), QIcon::Normal, QIcon::Off);
    icon.addPixmap(scaled(darkened), QIcon::Active, QIcon::Off);
    QPixmap selected = scaled(darkened);
    DrawFrame(selected);
    {
        QPainter painter(&selected);
        painter.drawPixmap(QRectF(12, 12, 28, 28), QPixmap(ICON_PHOTO_SELECTED_PATH), QRectF());
    }
    icon.addPixmap(selected, QIcon::Selected, QIcon::Off);
    return icon;
}

bool ModelPreviewSimple::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (index.isValid())
        return false;
    switch (role) {
    case SimpleRoleAppendPath: {
        DataModel item;
        item.path = value.value<ioPath>();
        Append(item);
        return true;
    }
    case SimpleRoleSetPaths:
        Refresh(DataModel::FromPath(value.value<std::vector<ioPath>>()), 0);
        return true;
    case SimpleRoleInsertAfterCurrent:
        InsertAfterCurrent(value.value<DataModel>());
        return true;
    case SimpleRolePreviewSize:
        m_impl->previewSize = value.toSize();
        return true;
    case SimpleRoleCurrentIndex:
        m_impl->current = static_cast<size_t>(std::max(0, value.toInt()));
        return true;
    case SimpleRoleData:
        ReplaceItem(value.value<DataModel>());
        return true;
    case SimpleRoleRefresh:
        Refresh(value.value<std::vector<DataModel>>());
        return true;
    default:
        return false;
    }
}

void ModelPreviewSimple::Append(DataModel const& item)
{
    int const n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    m_impl->items.push_back(item);
    endInsertRows();
}

// Past the end the item is appended, so the list stays consistent whatever the current position.
void ModelPreviewSimple::InsertAfterCurrent(DataModel const& item)
{
    size_t const position = std::min(m_impl->current + 1, m_impl->items.size());
    int const row = static_cast<int>(position);
    beginInsertRows(QModelIndex(), row, row);
    m_impl->items.insert(m_impl->items.begin() + static_cast<std::ptrdiff_t>(position), item);
    endInsertRows();
}

void ModelPreviewSimple::ReplaceItem(DataModel const& item)
{
    auto& items = m_impl->items;
    for (size_t row = 0; row < items.size(); ++row) {
        if (items[row].id != item.id)
            continue;
        items[row] = item;
        QModelIndex const changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, {SimpleRoleData});
        return;
    }
}

void ModelPreviewSimple::Refresh(std::vector<DataModel>&& items)
{
    if (items.empty()) {
        Refresh(std::move(items), 0);
        return;
    }
    std::set<QString> newIds;
    for (auto const& item : items)
        newIds.insert(item.id);
    std::set<QString> missing;
    for (auto const& item : m_impl->items) {
        if (newIds.count(item.id) == 0)
            missing.insert(item.id);
    }
    if (missing.empty())
        return;
    auto const& old = m_impl->items;
    auto const removed =
        std::find_if(old.begin(), old.end(), [&](DataModel const& d) { return d.id == *missing.begin(); });
    size_t const p = static_cast<size_t>(removed - old.begin());
    QString const& nextId = p + 1 < old.size() ? old[p + 1].id : old[0].id;
    auto const next = std::find_if(items.begin(), items.end(), [&](DataModel const& d) { return d.id == nextId; });
    size_t const current = static_cast<size_t>(next - items.begin());
    Refresh(std::move(items), current);
}

void ModelPreviewSimple::Refresh(std::vector<DataModel>&& items, size_t current)
{
    beginResetModel();
    m_impl->items = std::move(items);
    m_impl->current = current;
    endResetModel();
    emit dataChanged(QModelIndex(), QModelIndex(), {SimpleRoleCurrentChanged});
}

void ModelPreviewSimple::OnSetPixmap(int row, Ambrel::IPreviewRequester::Mode mode)
{
    if (mode == Ambrel::IPreviewRequester::MODE_NONE)
        m_impl->failedRows.insert(row);
    if (mode == Ambrel::IPreviewRequester::MODE_FINAL || mode == Ambrel::IPreviewRequester::MODE_NONE) {
        m_impl->previewers.erase(row);
        RemoveFailedRows();
    }
    emit layoutChanged();
}

void ModelPreviewSimple::RemoveFailedRows()
{
    if (!m_impl->previewers.empty() || m_impl->failedRows.empty())
        return;
    // The current photo stays, so that the viewer shows the photo that was opened, broken or not; it
    // stays the current one when rows before it go.
    int const current = static_cast<int>(m_impl->current);
    if (m_impl->failedRows.erase(current) != 0 && m_impl->current < m_impl->items.size())
        m_impl->brokenIds.insert(m_impl->items[m_impl->current].id);
    auto const before = std::distance(m_impl->failedRows.begin(), m_impl->failedRows.lower_bound(current));
    std::vector<std::pair<int, int>> runs;
    for (int row : m_impl->failedRows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    m_impl->failedRows.clear();
    auto& items = m_impl->items;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        int const first = run->first;
        int const last = std::min(run->second, static_cast<int>(items.size()) - 1);
        if (first > last)
            continue;
        beginRemoveRows(QModelIndex(), first, last);
        items.erase(items.begin() + first, items.begin() + last + 1);
        endRemoveRows();
    }
    if (m_impl->current < items.size() + static_cast<std::size_t>(before))
        m_impl->current -= static_cast<std::size_t>(before);
}

} // namespace Kelvor::Brisken
