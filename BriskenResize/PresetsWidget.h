#pragma once

#include "BriskenResize/IPresetInfo.h"

#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace Kelvor::Brisken::BriskenResize {

class PopupButton;
class UncheckableButtonGroup;

// The preset area of the resize dialog: picture buttons of the main presets of the current unit,
// and an "Another size" popup with one tab per unit listing all its presets.
class PresetsWidget : public QWidget {
    Q_OBJECT
public:
    explicit PresetsWidget(QWidget* parent);
    ~PresetsWidget() override;

    // Refreshes the button texts; unless namesOnly, also shows the unit's page and tab.
    void UpdateState(Crestal::ResizeSettings::SizeUOM unit, bool namesOnly);
    // Drops the choice in both places without announcing it.
    void ResetActivePreset();

signals:
    void presetChanged(IPresetInfo::Ptr preset);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnMainChanged(int id);
    void OnListChanged(int id);

private:
    void SetupUi();
    void FinishUnit(Crestal::ResizeSettings::SizeUOM unit, QWidget* frame, QWidget* tab);
    void UpdateNames();
    void RetranslateUi();
    void EmitPreset(int id);

    QStackedWidget* m_pages;
    PopupButton* m_additionalSizes;
    QPointer<QToolButton> m_mainNone;
    QPointer<QToolButton> m_listNone;
    UncheckableButtonGroup* m_mainGroup;
    UncheckableButtonGroup* m_listGroup;
    QPointer<QTabWidget> m_popupTab;
};

} // namespace Kelvor::Brisken::BriskenResize
