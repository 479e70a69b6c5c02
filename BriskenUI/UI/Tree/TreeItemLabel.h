#pragma once

#include <QLabel>

#include <memory>

class Ui_TreeItemLabel;

namespace Kelvor::Brisken {

// The title line above a navigation-tree section; the editable section's title carries an add button.
class TreeItemLabel : public QLabel {
    Q_OBJECT
public:
    TreeItemLabel(bool isEditable, QWidget* parent);
    ~TreeItemLabel() override;

signals:
    void addNewTag();

private:
    std::unique_ptr<Ui_TreeItemLabel> ui;
};

} // namespace Kelvor::Brisken
