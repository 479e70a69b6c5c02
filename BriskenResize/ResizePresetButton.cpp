/*
 * Wraps one checkable tool button and gives it pictures for its normal, hover, pressed and
 * disabled states through a style sheet. The preset number and the unit together form both the
 * button's object name and the image folder, so the constructor, ImagePath and the template must
 * agree on them.
 */
#include "BriskenResize/ResizePresetButton.h"

#include "BriskenResize/UnitInfo.h"

#include <QFile>
#include <QVBoxLayout>

namespace Kelvor::Brisken::BriskenResize {

namespace {

// %1 is the number, %2 the unit's untranslated name and %3 its enum value. Number 2 of a unit with
// value 0 is matched as #presetButton2_0. The rules apply only below a ResizeDialog and a widget
// named mainPresetsWidget; Qt style sheets write the :: of a class name as --.
char const* const STYLE_TEMPLATE =
    "Kelvor--Brisken--BriskenResize--ResizeDialog #mainPresetsWidget #presetButton%1_%3 {"
    " background-image: url(':/BriskenResize/sizePresets/%2/%1/normal.png'); }"
    "Kelvor--Brisken--BriskenResize--ResizeDialog #mainPresetsWidget #presetButton%1_%3:hover {"
    " background-image: url(':/BriskenResize/sizePresets/%2/%1/hover.png'); }"
    "Kelvor--Brisken--BriskenResize--ResizeDialog #mainPresetsWidget #presetButton%1_%3:pressed,"
    "Kelvor--Brisken--BriskenResize--ResizeDialog #mainPresetsWidget #presetButton%1_%3:checked {"
    " background-image: url(':/BriskenResize/sizePresets/%2/%1/pressed.png'); }"
    "Kelvor--Brisken--BriskenResize--ResizeDialog #mainPresetsWidget #presetButton%1_%3:!enabled {"
    " background-image: url(':/BriskenResize/sizePresets/%2/%1/disabled.png'); }";

// Here the unit name comes first and the number second, unlike in the template: number 2 in pixels
// gives sizePresets/px/2/normal.png.
QString ImagePath(int number, Crestal::ResizeSettings::SizeUOM unit)
{
    return QString(":/BriskenResize/sizePresets/%1/%2/normal.png").arg(UnitInfo::Get(unit).name).arg(number);
}

} // namespace

ResizePresetButton::ResizePresetButton(int number, Crestal::ResizeSettings::SizeUOM unit, QWidget* parent)
    : QWidget(parent), m_number(number), m_unit(unit), m_button(new QToolButton(this))
{
    m_button->setObjectName(QString("presetButton%1_%2").arg(number).arg(static_cast<int>(unit)));
    m_button->setCheckable(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    // The images ship with the application's resources; without them the button keeps the plain look.
    if (QFile::exists(ImagePath(number, unit)))
        setStyleSheet(createCustomStyleSheet());
}

void ResizePresetButton::UpdateState(QString const& caption)
{
    m_button->setText(caption);
}

QString ResizePresetButton::createCustomStyleSheet() const
{
    return QString(STYLE_TEMPLATE)
        .arg(QString::number(m_number), UnitInfo::Get(m_unit).name, QString::number(static_cast<int>(m_unit)));
}

} // namespace Kelvor::Brisken::BriskenResize
