#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QDrag;

namespace Kelvor::Brisken {

// Runs one drag of tiles once the mouse event that started it has returned, reports a finished
// move on the bus and then deletes itself with the drag and its data.
class DragWrapper : public QObject {
    Q_OBJECT
public:
    DragWrapper();

    // The drag becomes a child of the wrapper.
    void Setup(QDrag* drag, std::vector<QString>&& ids);
    void Exec();

signals:
    void updateNewAlbumState(const std::vector<QString>& ids);

private:
    QDrag* m_drag = nullptr;
    std::vector<QString> m_ids;
};

} // namespace Kelvor::Brisken
