/*
 * Lets the user choose the number of tiles per row and emits countChange with the count, not with
 * the slider position. The two buttons only move the slider, so each user change runs through
 * OnSliderMoved. Setup must run first to give the slider its range; it restores the stored
 * position silently and returns the matching count. Separately, state events and item count
 * messages meet in CheckEnable, which switches the whole control on or off.
 */
#include "BriskenUI/UI/Workspace/PreviewCountWidget.h"

#include "ui_PreviewCountWidget.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Widgets/Saturate.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QEvent>
#include <QSignalBlocker>

#include <glog/logging.h>

namespace Kelvor::Brisken {

std::string const PreviewCountWidget::KEY_COUNT_PREVIEW_ON_ROW = "CountPreviewOnRow";

PreviewCountWidget::PreviewCountWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui_PreviewCountWidget>())
{
    m_form->setupUi(this);
    QSlider* slider = m_form->countSlider;
    connect(slider, &QSlider::valueChanged, this, &PreviewCountWidget::OnSliderMoved);
    // setValue keeps the value within the slider's range, so a click at an end changes nothing and
    // emits nothing.
    connect(
        m_form->minusButton, &QToolButton::clicked, this, [slider] { slider->setValue(slider->value() - 1); },
        Qt::DirectConnection);
    connect(
        m_form->plusButton, &QToolButton::clicked, this, [slider] { slider->setValue(slider->value() + 1); },
        Qt::DirectConnection);
    // The leading 1 is the mark that the SLOT macro puts before a signature.
    if (!Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_COUNT_WAS_CHANGED, this,
                                                  "1OnDataCountWasChanged(int)", false))
        LOG(ERROR) << "The tiles-per-row control does not follow the item count";
}

PreviewCountWidget::~PreviewCountWidget()
{
    // The slider position is stored, not the count, and Setup reads it back as a position.
    App::Application::GetProductSettingsManager()->WriteInt(KEY_COUNT_PREVIEW_ON_ROW, m_form->countSlider->value());
}

int PreviewCountWidget::Setup(int minimum, int maximum, int defaultCount)
{
    maximum = std::max(minimum, maximum);
    QSlider* slider = m_form->countSlider;
    // Keeps setRange and setValue from reaching OnSliderMoved, so the buttons are updated by hand
    // below.
    QSignalBlocker const blocker(slider);
    slider->setRange(minimum, maximum);
    // The default is a count and has to be mirrored: with 3, 6 and 6 it becomes position 3, the
    // left end.
    int const defaultPosition = Saturate(minimum + maximum - defaultCount, minimum, maximum);
    int const stored =
        App::Application::GetProductSettingsManager()->ReadInt(KEY_COUNT_PREVIEW_ON_ROW, defaultPosition);
    // A stored position outside the range gives way to the default; it is not moved to the nearest
    // end.
    slider->setValue(stored >= minimum && stored <= maximum ? stored : defaultPosition);
    OnCountChange();
    return CountAt(slider->value());
}

void PreviewCountWidget::CheckEnable(int count, BriskenState state)
{
    setEnabled(count >= 1 && IdentitySettings::TilesCountChangesIsEnable(state));
}

void PreviewCountWidget::OnCountChange()
{
    QSlider const* slider = m_form->countSlider;
    m_form->minusButton->setEnabled(slider->value() != slider->minimum());
    m_form->plusButton->setEnabled(slider->value() != slider->maximum());
}

void PreviewCountWidget::HandleBriskenEvent(BriskenEvent& event)
{
    if (event.GetType() != BriskenEvent::StateChanged)
        return;
    auto* controller = GetUIController();
    // Without a controller or a selecter the count is 0, which disables the control.
    ISelecter* selecter = controller ? controller->GetSelecter() : nullptr;
    CheckEnable(selecter ? selecter->GetCount() : 0, event.GetBriskenState(BriskenEvent::KEY_STATE));
}

void PreviewCountWidget::OnDataCountWasChanged(int count)
{
    auto* controller = GetUIController();
    CheckEnable(count, controller ? controller->GetCurrentState() : BriskenState::Default);
}

void PreviewCountWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}

int PreviewCountWidget::CountAt(int position) const
{
    QSlider const* slider = m_form->countSlider;
    // Mirrors the position within the range: for 3 to 6, position 3 gives 6 tiles and position 5
    // gives 4.
    return Saturate(slider->minimum() + slider->maximum() - position, slider->minimum(), slider->maximum());
}

void PreviewCountWidget::OnSliderMoved(int position)
{
    OnCountChange();
    emit countChange(CountAt(position));
}

} // namespace Kelvor::Brisken
