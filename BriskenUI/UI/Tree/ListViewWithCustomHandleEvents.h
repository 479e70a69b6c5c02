#pragma once

#include <QListView>

#include <functional>

class QMenu;

namespace Kelvor::Brisken {

class IUIController;

// The list of one navigation-tree section: opens the section's context menu, keeps right presses from
// selecting, takes photos dropped onto a row and carries the style values its row delegate draws with.
class ListViewWithCustomHandleEvents : public QListView {
    Q_OBJECT
    Q_PROPERTY(int PropertyItemHeight MEMBER itemHeight)
    Q_PROPERTY(int PropertyItemWidth MEMBER itemWidth)
    Q_PROPERTY(QString PropertyItemTextNormalColor MEMBER textNormalColor)
    Q_PROPERTY(QString PropertyItemTextHoverColor MEMBER textHoverColor)
    Q_PROPERTY(QString PropertyItemTextSelectedColor MEMBER textSelectedColor)
    Q_PROPERTY(QString PropertyItemNumberNormalColor MEMBER numberNormalColor)
    Q_PROPERTY(QString PropertyItemNumberHoverColor MEMBER numberHoverColor)
    Q_PROPERTY(QString PropertyItemNumberSelectedColor MEMBER numberSelectedColor)
    Q_PROPERTY(QString PropertyBackgroundColorInEditMode MEMBER backgroundColorInEditMode)
public:
    // Chooses the action of an open context menu instead of running it (tests, unattended runs).
    using MenuAnswerProvider = std::function<QAction*(QMenu const&)>;

    ListViewWithCustomHandleEvents(IUIController const& uiController, QWidget* parent);

    // Fixes the height of this view; a later call replaces the earlier height.
    void SetFixedSize(int height);
    static void SetMenuAnswerProvider(MenuAnswerProvider provider);

public slots:
    void showContextMenu(QPoint const& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DropPhotos(QDropEvent* event);

    int itemHeight = 0;
    int itemWidth = 0;
    QString textNormalColor;
    QString textHoverColor;
    QString textSelectedColor;
    QString numberNormalColor;
    QString numberHoverColor;
    QString numberSelectedColor;
    QString backgroundColorInEditMode;
    IUIController const& uiController;
    QString ownStyleSheet;
};

} // namespace Kelvor::Brisken
