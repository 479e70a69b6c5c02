#pragma once

#include "BriskenUI/UI/Tiles/IPreviewViewPage.h"

#include <QFrame>

#include <memory>

class Ui_PreviewViewPage;

namespace Kelvor::Brisken {

class IUIController;
class PreviewSizeHelper;
class TileKeyboardNavigator;

// The tile grid: a list view whose lines are row widgets opened as persistent editors.
class PreviewViewPage : public QFrame, public virtual IPreviewViewPage {
    Q_OBJECT
public:
    static IPreviewViewPage* Create(IUIController const& controller, QString const& objectName, QWidget* parent);

    PreviewViewPage(IUIController const& controller, QWidget* parent);
    ~PreviewViewPage() override;

    QListView* GetViewWidget() const override;
    QScrollBar* GetVerticalScrollBar() const override;
    int GetTopRow() const override;
    void Reset() override;
    QWidget* GetPageWidget() override;
    QStackedWidget* GetSubTopStackedWidget() const override;
    QStackedWidget* GetUnderSubTopStackedWidget() const override;
    QAbstractItemModel* GetPreviewModel() const override;
    void SetPreviewModel(QAbstractItemModel* model) override;
    void ResetScrollBarPosition(BriskenState state) override;
    void UpdateSize() override;
    // The tile the keyboard is on; empty until a key or a click put it somewhere.
    QString GetCurrentTileId() const;

public slots:
    void UpdateScrollBarPolicy();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpView();

    std::unique_ptr<Ui_PreviewViewPage> m_form;
    std::unique_ptr<PreviewSizeHelper> m_sizeHelper;
    TileKeyboardNavigator* m_keyboard = nullptr;
};

} // namespace Kelvor::Brisken
