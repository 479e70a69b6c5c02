#pragma once

#include <QWidget>

namespace Kelvor::Brisken {

// The catalogue workspace: the page the main window embeds as its content.
class WorkspaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WorkspaceWidget() override;
};

} // namespace Kelvor::Brisken
