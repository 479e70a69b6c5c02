#pragma once

#include "BriskenResize/IPresetInfo.h"
#include "BriskenResize/ResizeParam.h"

#include "Fenwarp/FrameInfo.h"

#include <QDialog>

#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpacerItem;
class QToolButton;

namespace Kelvor::Brisken::BriskenResize {

class DoubleLineEdit;
class PresetsWidget;

// The modal dialog that chooses the target size of a batch resize by size, unit and preset. The
// keep-ratio and orientation choices are stored when it closes, accepted or not.
class ResizeDialog : public QDialog {
    Q_OBJECT
public:
    // A width or height of 0xFFFFFFFF in the frame information means the photo's size is unknown.
    ResizeDialog(Conf::FrameInfo const& frameInfo, QWidget* parent);
    ~ResizeDialog() override;

    int exec() override;
    ResizeParam GetResizeParam() const;

    void LoadSettings();
    void SaveSettings() const;

    void CheckApplyEnabled();
    void SetSizeConstraints();
    void UpdateState();
    void UpdatePresetsState(bool namesOnly);
    void SetCurrentWidth(std::pair<bool, double> const& value);
    void SetCurrentHeight(std::pair<bool, double> const& value);
    std::pair<bool, unsigned int> GetWidth() const;
    std::pair<bool, unsigned int> GetHeight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAccepted();
    void OnRejected();
    void OnWidthChanged(std::pair<bool, double> const& value);
    void OnHeightChanged(std::pair<bool, double> const& value);
    void OnUOMChanged(int index);
    void OnPresetChanged(IPresetInfo::Ptr preset);

private:
    struct Form;

    void SetupForm();
    void RetranslateForm();
    void Setup();
    void UpdateNames();
    void SetUOM(Crestal::ResizeSettings::SizeUOM unit);
    void SetSilentSize(std::pair<bool, double> const& width, std::pair<bool, double> const& height);

    std::unique_ptr<Form> m_form;
    std::pair<bool, unsigned int> m_photoWidth;
    std::pair<bool, unsigned int> m_photoHeight;
    std::pair<bool, double> m_width;
    std::pair<bool, double> m_height;
    Crestal::ResizeSettings::SizeUOM m_unit = Crestal::ResizeSettings::UOM_PIXELS;
};

} // namespace Kelvor::Brisken::BriskenResize
