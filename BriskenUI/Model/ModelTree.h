#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/TreeItemSettings.h"
#include "BriskenUI/Model/IItemModelTree.h"
#include "BriskenUI/Model/INameValidator.h"
#include "BriskenUI/Model/ModelTreeRoles.h"
#include "BriskenUI/Model/NewTagParameters.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/LaunchMode.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// One section of the navigation tree: the children of one catalogue item in the user's order. Turns the
// user's requests on a row (activate, rename, delete, set icon, reorder, drop photos on it, add a tag) into
// catalogue updates and bus signals.
class ModelTree : public QAbstractListModel, public INameValidator {
    Q_OBJECT
public:
    // The section never takes a Qt parent: the sections wrapper owns it.
    ModelTree(std::shared_ptr<IDataSource> const& dataSource, TreeItemSettings const& settings, QObject* parent);
    ~ModelTree() override;

    void Setup();
    void UpdateItem(QString const& id);
    void ActivateItem(QString const& id, bool force);
    void Deactivate();
    // Moves row `from` before position `to` (0 to the row count) and stores the new order.
    void MoveRow(int from, int to);
    void SavePermutation();

    bool Contains(QString const& id) const;
    int FindItemWithData(QString const& id) const;
    QString const& GetCurrentId() const;
    QString const& GetSettingsId() const;
    void DisableDeleteActionForId(QString const& id);
    void EnableDeleteActions();

    bool Validate(QString const& name) const override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(QModelIndexList const& indexes) const override;
    bool dropMimeData(QMimeData const* data, Qt::DropAction action, int row, int column,
                      QModelIndex const& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

signals:
    void notify(BriskenEvent& event);
    void deleteData(LaunchMode launchMode, DataModels const& data, bool isUndoable);
    void addChildToParent(LaunchMode launchMode, QString const& parentId, std::vector<QString> const& dataIds);
    void dataWasRenamed(LaunchMode launchMode, DataModel const& oldData, DataModel const& newData);
    void addNewTag(LaunchMode launchMode, QString const& name, QString const& icon);
    void getNewTagParameters(NewTagParameters& parameters);
    void setIconTag(LaunchMode launchMode, QString const& id);

private:
    QVariant RowData(int row, int role) const;
    QVariant ContextActions(int row) const;
    bool Rename(int row, QString const& name);
    bool AddTag();
    void RefreshNames();
    void NotifyClicked(QString const& id);
    bool DropPhotos(QMimeData const* data, Qt::DropAction action, int row, int column, QModelIndex const& parent);
    // The row of decimal text naming a row of this section, or -1.
    int ParseRow(QByteArray const& text) const;
    void OnDelete();
    void OnRename();
    void OnSetIcon();
    void RegisterEmitters();
    void CreateActions();

    std::shared_ptr<IDataSource> m_dataSource;
    QString m_currentId;
    std::vector<DataModel> m_children;
    std::unique_ptr<DataModel> m_rootData;
    std::vector<std::unique_ptr<IItemModelTree>> m_items;
    TreeItemSettings m_settings;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
