/*
 * Lays out the page as a grid with a single title label; both belong to the page, so Qt deletes
 * them together with it.
 */
#include "WorkspaceWidget.h"

#include <QGridLayout>
#include <QLabel>

namespace Kelvor::Brisken {

WorkspaceWidget::WorkspaceWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setObjectName(QStringLiteral("WorkspaceWidget"));
    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("BRISKEN"), this);
    title->setObjectName(QStringLiteral("labelTitleManager"));
    layout->addWidget(title, 0, 0);
}

WorkspaceWidget::~WorkspaceWidget() = default;

} // namespace Kelvor::Brisken
