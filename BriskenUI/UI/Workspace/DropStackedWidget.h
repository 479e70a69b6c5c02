#pragma once

#include <QList>
#include <QStackedWidget>
#include <QString>

#include <memory>

namespace Kelvor::Brisken {

// The central stack of the workspace, where files and folders dropped from the desktop arrive: a drop
// becomes the list of image files it names.
class DropStackedWidget : public QStackedWidget {
    Q_OBJECT
public:
    // The preferences key of the folder last used for opening files.
    static char const* const OPEN_DIR_KEY;

    explicit DropStackedWidget(QWidget* parent = nullptr);
    ~DropStackedWidget() override;

public slots:
    void OnSetDropEnabled(bool state);

signals:
    // The accepted local paths of one drop, in drop order; never empty.
    void openFiles(std::shared_ptr<QList<QString>> files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace Kelvor::Brisken
