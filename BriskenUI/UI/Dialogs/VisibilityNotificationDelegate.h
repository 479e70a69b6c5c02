#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

namespace Kelvor::Brisken {

// Paints the album tiles of the album chooser and tells the model, through setData with
// Qt::UserRole, which rows came into view (true) and which left it (false). The visible rows are
// worked out once per paint pass of the view, and only rows whose state changed are reported.
class VisibilityNotificationDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    VisibilityNotificationDelegate(QPointer<QAbstractItemView> view, QObject* parent);
    ~VisibilityNotificationDelegate() override;

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    // A tile is its preview and nothing else.
    QSize sizeHint(QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                   QModelIndex const& index) override;

    // How long a tile's tool tip stays; tests shorten it.
    static void SetToolTipDuration(int milliseconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
