/*
 * Declares the search list model and the roles through which views drive and read it. A search is
 * started with setData or a direct call, replaces all rows and clears the current row; views then
 * read rows and list-wide state with data. The model is also the icon source it hands to its
 * readers.
 */
#pragma once

#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/Item/IItemModelSearch.h"
#include "BriskenUI/Model/SearchInitializer.h"

#include "BriskenDataSource/DataSource/IIconSource.h"
#include "BriskenDataSource/DataSource/ISearchSource.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// SearchRoleSearchByText and SearchRoleSearchByDate are only written, with a SearchInitializer as
// value. Row count, single result and has-current are answered on the invalid index only, item
// type and group name on rows only.
enum ModelSearchRoles {
    SearchRoleItemType = Qt::UserRole,
    SearchRoleRecord,
    SearchRoleGroupName,
    SearchRoleIconSource,
    SearchRoleRowCount,
    SearchRoleText,
    SearchRoleSearchByText,
    SearchRoleSearchByDate,
    SearchRoleCurrentRow,
    SearchRoleSingleResult,
    SearchRoleHasCurrent,
};

// The search suggestions: for every distinct matching name a group header followed by its records.
class ModelSearch : public QAbstractListModel, public IIconSource {
    Q_OBJECT
public:
    ModelSearch(std::shared_ptr<ISearchSource> const& source, QObject* parent);
    ~ModelSearch() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    // Both return true when something was found.
    bool SearchByStr(QString const& text);
    bool SearchByDate(QDate const& from, QDate const& to, QString const& text);
    void Clear();

    QPixmap GetIcon(QString const& id, StyleType style) const override;
    QString GetIconPath(QString const& id) const override;

private:
    QVariant RootData(int role) const;
    QVariant RowData(IItemModelSearch const& item, int role) const;
    QVariant CurrentRecord() const;
    void ShowEmpty();
    // Each header is titled with its records' name unless a title is given.
    void Fill(std::vector<std::vector<SearchInfoRecord>>&& groups, QString const& title = QString());

    std::shared_ptr<ISearchSource> m_source;
    // In display order, so a row number is an index into this vector.
    std::vector<std::unique_ptr<IItemModelSearch>> m_items;
    QString m_searchText;
    // -1 when no row is current; each search sets it back.
    int m_currentRow = -1;
};

} // namespace Kelvor::Brisken
