#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QWidget>

#include <memory>
#include <string>

class Ui_PreviewCountWidget;

namespace Kelvor::Brisken {

// The tiles-per-row control of the title bar: minus, slider, plus. The slider runs reversed to the
// count (right means fewer, larger tiles); its position is kept in the product settings.
class PreviewCountWidget : public QWidget, public IBriskenEventHandler, private UIControllerUser {
    Q_OBJECT
public:
    static std::string const KEY_COUNT_PREVIEW_ON_ROW;

    explicit PreviewCountWidget(QWidget* parent = nullptr);
    ~PreviewCountWidget() override;

    // Sets the range and restores the stored position without emitting; returns the count in force.
    // A minimum not below the maximum leaves the single position `minimum`.
    int Setup(int minimum, int maximum, int defaultCount);
    void CheckEnable(int count, BriskenState state);
    void OnCountChange();
    void HandleBriskenEvent(BriskenEvent& event) override;

signals:
    void countChange(int count);

public slots:
    void OnDataCountWasChanged(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    int CountAt(int position) const;
    void OnSliderMoved(int position);

    std::unique_ptr<Ui_PreviewCountWidget> m_form;
};

} // namespace Kelvor::Brisken
