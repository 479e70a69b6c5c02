#pragma once

#include "BriskenUI/UI/Tiles/IPersistentEditorOpener.h"

#include <QObject>

#include <set>

class QListView;

namespace Kelvor::Brisken {

class IRubberBandController;

// Keeps row editors open only for the lines on screen (and the line a rubber-band drag started on).
class PersistentEditorOpener : public QObject, public IPersistentEditorOpener {
public:
    PersistentEditorOpener(QListView& view, IRubberBandController* rubberBand, QObject* parent);

    void OpenPersistentEditor(QModelIndex const& index) override;

private:
    int TopRow() const;
    int BottomRow() const;

    std::set<int> m_openRows;
    QListView& m_view;
    IRubberBandController* m_rubberBand;
};

} // namespace Kelvor::Brisken
