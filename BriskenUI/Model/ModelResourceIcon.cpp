/*
 * Gives a view a fixed list of named icons; the names, path pattern and sizes are set by the
 * constructor and not changed afterwards. An invalid index is answered with the shared sizes, a
 * valid one with the row's icon, tool tip or path pattern. Icon and path pattern both come from
 * Folder, which leaves the style open.
 */
#include "BriskenUI/Model/ModelResourceIcon.h"

#include "BriskenInt/SystemID.h"

#include <QIcon>
#include <QPixmap>

namespace Kelvor::Brisken {

struct ModelResourceIcon::Impl {
    std::vector<StrWithTr> names;
    QString folderPattern;
    QSize iconSize;
    QSize itemSize;
    int spacing = 0;
};

ModelResourceIcon::ModelResourceIcon(std::vector<StrWithTr>&& names, QString const& folderPattern,
                                     QSize const& iconSize, QSize const& itemSize, int spacing, QObject* parent)
    : QAbstractListModel(parent), m_impl(new Impl{std::move(names), folderPattern, iconSize, itemSize, spacing})
{}

ModelResourceIcon::~ModelResourceIcon() = default;

int ModelResourceIcon::rowCount(QModelIndex const& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_impl->names.size());
}

QVariant ModelResourceIcon::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return RootData(role);
    if (index.row() < 0 || index.row() >= rowCount() || index.column() != 0)
        return {};
    return RowData(m_impl->names[static_cast<size_t>(index.row())], role);
}

QVariant ModelResourceIcon::RootData(int role) const
{
    switch (role) {
    case RoleIconSize:
        return m_impl->iconSize;
    case RoleItemSize:
        return m_impl->itemSize;
    case RoleSpacing:
        return m_impl->spacing;
    default:
        return {};
    }
}

QString ModelResourceIcon::Folder(StrWithTr const& item) const
{
    // Filled in two steps: arg puts the name and the "/%1.png" tail into the pattern, and the new
    // %1 waits for a style name. With ":/x/%1" and the name "Lens" the result is
    // ":/x/Lens/%1.png".
    return m_impl->folderPattern.arg(QString::fromStdString(item.name) + "/%1.png");
}

QVariant ModelResourceIcon::RowData(StrWithTr const& item, int role) const
{
    switch (role) {
    case Qt::DecorationRole: {
        QString const pattern = Folder(item);
        QIcon icon;
        // The Hover picture is stored as QIcon::Active, the mode Qt uses for an item under the
        // mouse. The pixmaps are requested again on every call for this role.
        icon.addPixmap(QPixmap(pattern.arg(IconHelper::TypeToString(StyleType::Hover))), QIcon::Active, QIcon::Off);
        icon.addPixmap(QPixmap(pattern.arg(IconHelper::TypeToString(StyleType::Normal))), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap(pattern.arg(IconHelper::TypeToString(StyleType::Selected))), QIcon::Selected,
                       QIcon::Off);
        return icon;
    }
    case Qt::ToolTipRole:
        return QString::fromStdString(StrWithTr::GetLocalizedName(item));
    case RoleIconPathPattern:
        return Folder(item);
    default:
        return {};
    }
}

} // namespace Kelvor::Brisken
