#pragma once

#include "BriskenUI/UI/Labels/IShortener.h"
#include "BriskenUI/UI/Tiles/IItem.h"

#include "BriskenUI/Model/IItemModelPreview.h"

#include "BriskenInt/DataModel.h"

#include <QFrame>

#include <memory>

class QCheckBox;
class QTimer;
class QToolButton;

namespace Kelvor::Sorvent {
class ClickableLabel;
}

namespace Kelvor::Brisken {

// The header line above a group of tiles: the group's name, its places, a select-all button and
// an optional roll-up box.
class ItemRowWidget : public QFrame, public virtual IItem {
    Q_OBJECT
public:
    enum KindBit : int { TitleBit = 2, RollUpBit = 4, PlacesBit = 8 };

    ItemRowWidget(IItemModelPreview::Type type, std::unique_ptr<IShortener>&& shortener, QWidget* parent);
    ~ItemRowWidget() override;

    void setData(QModelIndex const& index) override;
    void getData(QAbstractItemModel* model, QModelIndex const& index) const override;
    void SetRollUp(bool rolledUp);

    QString GeoText() const;
    // The places of the group's items, most frequent first, at most ten of them.
    static QString GetGeoNameList(DataModels const& data);

public slots:
    void OnSelectStateChanged(int);

signals:
    void editingFinished(ItemRowWidget*);
    void setRollUp(bool);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWidgets();
    void UpdateTitle();
    void UpdateGeoText();

    QToolButton* m_checkBoxSelectAll = nullptr;
    Sorvent::ClickableLabel* m_labelTitle = nullptr;
    Sorvent::ClickableLabel* m_labelGeoImage = nullptr;
    Sorvent::ClickableLabel* m_labelGeo = nullptr;
    QCheckBox* m_checkBoxRoolUp = nullptr;
    IItemModelPreview::Type m_kind;
    std::unique_ptr<QTimer> m_geoTimer;
    int m_groupIndex = 0;
    DataModels m_groupData;
    // getData is const for the view; writing the pending action consumes it.
    mutable int m_pendingAction = 0;
    std::unique_ptr<IShortener> m_shortener;
    QString m_title;
};

} // namespace Kelvor::Brisken
