#pragma once

#include "BriskenUI/Model/INameValidator.h"
#include "BriskenUI/Model/ITagListItem.h"
#include "BriskenUI/Model/NewTagParameters.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include <QAbstractListModel>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

using NewTagMap = std::map<QString, std::pair<QString, QString>>;

// The list of the tag dialogs: in add mode a "Create tag" row and every tag, in remove mode only the given tags.
// Tags created here are only kept (identifier, name, icon) for the dialog's caller to store.
class ModelEditTag : public QAbstractListModel, public IIconSource, public INameValidator {
    Q_OBJECT
public:
    enum Role {
        RoleName = Qt::UserRole,
        RoleId,
        RoleIconSource,
        RoleIsCreateRow,
        RoleCreateTag,
        RoleCreated,
        RoleNewTags,
        RoleRemoveRow,
    };

    ModelEditTag(std::shared_ptr<IDataSource> const& source, bool canCreate, std::vector<QString> const& tagIds,
                 QObject* parent);
    ~ModelEditTag() override;

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    QPixmap GetIcon(QString const& id, StyleType style) const override;
    QString GetIconPath(QString const& id) const override;
    bool Validate(QString const& name) const override;

signals:
    void getNewTagParameters(NewTagParameters& parameters);

private:
    void Setup();
    bool CreateTag();
    void RemoveRow(int row);

    std::shared_ptr<IDataSource> m_source;
    std::vector<std::unique_ptr<ITagListItem>> m_items;
    bool m_canCreate;
    NewTagMap m_newTags;
    std::vector<QString> m_tagIds;
};

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::NewTagMap)
