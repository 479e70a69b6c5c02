#pragma once

#include "BriskenUI/Model/ModelTree.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The sections of the navigation tree as one unit: routes every operation on an identifier to the section
// that holds it and keeps at most one section with a highlighted row.
class ModelsTreeWrapper : public QObject {
    Q_OBJECT
public:
    explicit ModelsTreeWrapper(std::vector<std::unique_ptr<ModelTree>>&& sections);
    ~ModelsTreeWrapper() override;

    std::vector<QAbstractListModel*> GetModels() const;
    void Setup(QString const& settingsId);
    void Setup();
    void ActivateItem(QString const& id, bool force);
    void ActivatePreviousItem();
    void UpdateItem(QString const& id);
    // The highlighted identifier and its section; an empty identifier and section 0 when nothing is highlighted.
    std::pair<QString, int> GetIndexCurrentItem() const;
    QString GetCurrentIDTree() const;
    bool Contains(QString const& id) const;
    // Reloads every section and highlights the item again, or the nearest one left.
    void UpdateAfterDeleteItems(bool force);
    void DisableDeleteActionForCurrentId();
    void EnableDeleteActions();

public slots:
    void OnDataChanged(QModelIndex const& topLeft, QModelIndex const& bottomRight, QVector<int> const& roles);

private:
    ModelTree* SectionWith(QString const& id) const;

    std::vector<std::unique_ptr<ModelTree>> m_sections;
    QString m_currentId;
};

} // namespace Kelvor::Brisken
