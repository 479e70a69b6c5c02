#pragma once

#include "Crestal/ResizeSettings.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace Kelvor::Brisken::BriskenResize {

// A picture button of a main preset; its images come from the style sheet of its unit and number.
class ResizePresetButton : public QWidget {
    Q_OBJECT
public:
    ResizePresetButton(int number, Crestal::ResizeSettings::SizeUOM unit, QWidget* parent);

    QPointer<QToolButton> btn() const { return m_button; }
    void UpdateState(QString const& caption);
    QString createCustomStyleSheet() const;

private:
    int const m_number;
    Crestal::ResizeSettings::SizeUOM const m_unit;
    QPointer<QToolButton> m_button;
};

} // namespace Kelvor::Brisken::BriskenResize
