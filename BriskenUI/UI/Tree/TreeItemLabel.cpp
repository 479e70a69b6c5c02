#include "BriskenUI/UI/Tree/TreeItemLabel.h"

#include "ui_TreeItemLabel.h"

#include <QToolButton>

namespace Kelvor::Brisken {

TreeItemLabel::TreeItemLabel(bool isEditable, QWidget* parent) : QLabel(parent), ui(new Ui_TreeItemLabel)
{
    ui->setupUi(this);
    // Section titles come from the catalogue: never read as markup.
    setTextFormat(Qt::PlainText);
    if (!isEditable) {
        ui->addButton->hide();
        return;
    }
    ui->horizontalLayout->setContentsMargins(0, 0, 14, 0);
    connect(ui->addButton, &QToolButton::clicked, this, &TreeItemLabel::addNewTag, Qt::DirectConnection);
}

TreeItemLabel::~TreeItemLabel() = default;

} // namespace Kelvor::Brisken
