#pragma once

#include "BriskenInt/ItemType.h"

#include <QFrame>

#include <memory>

class Ui_AddItemsToCatalogWidget;

namespace Kelvor::Brisken {

class ISelecter;

// The bottom bar of the choosing screens: cancel, and an add button whose text and enabled state
// follow the number of selected items.
class AddItemsToCatalogWidget : public QFrame {
    Q_OBJECT
public:
    // `selecter` must also be the Qt object that reports countSelectedChange(int).
    AddItemsToCatalogWidget(ISelecter* selecter, ItemType type, bool selectionRequired, QWidget* parent);
    ~AddItemsToCatalogWidget() override;

signals:
    void cancelClicked();
    void addClicked();

public slots:
    void OnCountSelectedChange(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_AddItemsToCatalogWidget> m_form;
    ISelecter* m_selecter;
    ItemType m_itemType;
    bool m_selectionRequired;
};

} // namespace Kelvor::Brisken
