#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/CheckStateReason.h"

#include <QObject>
#include <QString>

#include <vector>

class QAbstractListModel;

namespace Kelvor::Brisken {

class IDataInfoProvider;
class IModelsController;

// Keeps the workspace consistent after a catalogue change: refreshes tree counters, drops or
// reloads tiles, and re-enters the current tree item when a screen goes empty or fills again.
class BriskenStatesController : public QObject {
    Q_OBJECT
public:
    BriskenStatesController(IModelsController* models, IDataInfoProvider* info, QObject* parent = nullptr);
    ~BriskenStatesController() override;

signals:
    void notify(BriskenEvent& event) const;
    void dataCountChanged() const;

public slots:
    void OnDataUpdated(CheckStateReason reason, BriskenState state, BriskenState emptyState,
                       std::vector<QString> const& ids) const;
    // Prunes a film strip of the photos that left it.
    void OnPreviewSimpleUpdated(QAbstractListModel* model, CheckStateReason reason, BriskenState state,
                                BriskenState emptyState, std::vector<QString> const& ids);

private:
    void UpdateTree(CheckStateReason reason, QString const& firstId) const;
    void ReenterTreeItem() const;
    void Remove(BriskenState state, std::vector<QString> const& ids) const;
    void Refresh(BriskenState state) const;
    // Whether the grid holds nothing but items with these ids.
    bool HoldsOnly(std::vector<QString> const& ids) const;

    IModelsController* m_models;
    IDataInfoProvider* m_info;
};

} // namespace Kelvor::Brisken
