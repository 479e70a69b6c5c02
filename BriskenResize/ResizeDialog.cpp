/*
 * Builds the resize dialog by hand, keeps the chosen width, height and unit in step with its
 * fields, and hands them out through GetResizeParam. A side travels as a pair of a set flag and a
 * number. A typed number goes through OnWidthChanged or OnHeightChanged into m_width or m_height,
 * and storing it decides anew whether Ok is enabled. A preset goes the other way: OnPresetChanged
 * takes over its unit and writes its size into the fields with their signals blocked, so that the
 * two paths do not set each other off.
 */
#include "BriskenResize/ResizeDialog.h"

#include "BriskenResize/DoubleLineEdit.h"
#include "BriskenResize/PresetsWidget.h"
#include "BriskenResize/UnitInfo.h"

#include "BriskenUtil/UI/DialogKeys.h"

#include "Quolm/Application.h"
#include "Quolm/WidgetSettingKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

// Lets a QVariant carry the unit, as the combo box rows need. The macro has to stand at global
// scope and before the first QVariant::fromValue of this type.
Q_DECLARE_METATYPE(Kelvor::Crestal::ResizeSettings::SizeUOM)

namespace Kelvor::Brisken::BriskenResize {

namespace {

using Unit = Crestal::ResizeSettings::SizeUOM;

std::uint32_t const UNKNOWN_SIZE = 0xFFFFFFFF;
// These names are part of the stored setting keys; renaming one loses the choice users have saved.
char const* const KEEP_RATIO = "ratio";
char const* const KEEP_ORIENTATION = "orientation";
// Both roles lie above Qt::UserRole, which QComboBox itself uses as the default role for an item's
// user data.
int const UNIT_ROLE = Qt::UserRole + 2;
int const UNIT_NAME_ROLE = Qt::UserRole + 1;

struct Limits {
    int decimals;
    double maximum;
};

Limits const& LimitsOf(Unit unit)
{
    // Built once, on the first call. A unit that is missing here makes at() throw
    // std::out_of_range, so a new unit needs a row in this table as well as in UnitInfo.
    static std::map<Unit, Limits> const limits{
        {Unit::UOM_PIXELS, {0, 10000}},
        {Unit::UOM_PERCENT, {2, 1000}},
        {Unit::UOM_CM, {3, 85}},
        {Unit::UOM_INCHES, {3, 33}},
    };
    return limits.at(unit);
}

int GetSpinBoxDecimals(Unit unit)
{
    return LimitsOf(unit).decimals;
}
double GetSpinBoxMaximum(Unit unit)
{
    return LimitsOf(unit).maximum;
}

// Half away from zero; sizes beyond the unsigned range do not occur (the fields stop at 10000).
unsigned int Round(double value)
{
    // The cast cuts toward zero, so the added half does the rounding: 10.5 becomes 11.0 and gives
    // 11, while 10.4 becomes 10.9 and gives 10.
    return static_cast<unsigned int>(static_cast<long long>(value >= 0 ? value + 0.5 : value - 0.5));
}

// Keeps the raw number even when the size is unknown: 4000 gives (true, 4000), the marker gives
// (false, 0xFFFFFFFF). CheckApplyEnabled compares against that number without looking at the flag,
// and a size within the field limits never equals the marker.
std::pair<bool, unsigned int> PhotoSide(std::uint32_t value)
{
    return {value != UNKNOWN_SIZE, value};
}

} // namespace

// Plain pointers that own nothing: the widgets belong to their Qt parents and the spacer to its
// layout. They are unset until SetupForm has run.
struct ResizeDialog::Form {
    QLabel* mainTitleLabel;
    QLabel* subTitleLabel;
    QLabel* fitToSizeLabel;
    QLabel* labelWidth;
    QLabel* labelHeight;
    QLabel* labelCross;
    DoubleLineEdit* spinBoxWidth;
    DoubleLineEdit* spinBoxHeight;
    QComboBox* comboBoxUOM;
    QCheckBox* keepRatioCheckbox;
    QSpacerItem* checkBoxSpacer;
    QCheckBox* keepOrientationCheckBox;
    PresetsWidget* presetsWidget;
    QToolButton* cancelButton;
    QToolButton* okButton;
};

ResizeDialog::ResizeDialog(Conf::FrameInfo const& frameInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_form(std::make_unique<Form>()),
      m_photoWidth(PhotoSide(frameInfo.width)), m_photoHeight(PhotoSide(frameInfo.height)),
      m_width(m_photoWidth.first, m_photoWidth.second), m_height(m_photoHeight.first, m_photoHeight.second)
{
    qRegisterMetaType<Unit>("Crestal::ResizeSettings::SizeUOM");
    SetupForm();
    // Runs before the connections below, so filling the fields and the combo box does not reach
    // the slots; OnUOMChanged would clear the photo size just shown.
    Setup();
    connect(m_form->okButton, &QToolButton::clicked, this, &ResizeDialog::OnAccepted);
    connect(m_form->cancelButton, &QToolButton::clicked, this, &ResizeDialog::OnRejected);
    connect(m_form->spinBoxWidth, &DoubleLineEdit::valueChanged, this, &ResizeDialog::OnWidthChanged);
    connect(m_form->spinBoxHeight, &DoubleLineEdit::valueChanged, this, &ResizeDialog::OnHeightChanged);
    connect(m_form->comboBoxUOM, qOverload<int>(&QComboBox::currentIndexChanged), this, &ResizeDialog::OnUOMChanged);
    connect(m_form->presetsWidget, &PresetsWidget::presetChanged, this, &ResizeDialog::OnPresetChanged);
    m_form->spinBoxWidth->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_form->spinBoxHeight->setAttribute(Qt::WA_MacShowFocusRect, false);
    // SetupForm creates the spacer 4 pixels high and the layout around it has no spacing, so the
    // gap between the check boxes becomes at least 8.
    QSize const hint = m_form->checkBoxSpacer->sizeHint();
    m_form->checkBoxSpacer->changeSize(hint.width(), hint.height() + 4, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

// Has to be defined here, where Form is complete, because the header only declares it. The check
// boxes can still be read in the body, since the child widgets are deleted later, by the QWidget
// destructor.
ResizeDialog::~ResizeDialog()
{
    SaveSettings();
}

void ResizeDialog::SetupForm()
{
    auto& f = *m_form;
    setObjectName("ResizeDialog");
    auto* layout = new QVBoxLayout(this);
    f.mainTitleLabel = new QLabel(this);
    f.mainTitleLabel->setObjectName("mainTitleLabel");
    f.mainTitleLabel->setAlignment(Qt::AlignCenter);
    f.subTitleLabel = new QLabel(this);
    f.subTitleLabel->setObjectName("subTitleLabel");
    f.subTitleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(f.mainTitleLabel);
    layout->addWidget(f.subTitleLabel);
    for (char const* name : {"line_0", "line_1"}) {
        auto* line = new QFrame(this);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
    }
    auto* sizeFrame = new QFrame(this);
    sizeFrame->setObjectName("sizeFrame");
    auto* sizeLayout = new QVBoxLayout(sizeFrame);
    sizeLayout->setObjectName("sizeLayout");
    sizeLayout->setSpacing(0);
    sizeLayout->setContentsMargins(12, 10, 12, 16);
    f.fitToSizeLabel = new QLabel(sizeFrame);
    f.fitToSizeLabel->setObjectName("fitToSizeLabel");
    sizeLayout->addWidget(f.fitToSizeLabel);
    auto* grid = new QGridLayout();
    grid->setObjectName("gridLayout_2");
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    grid->setContentsMargins(0, 7, 12, 0);
    f.labelWidth = new QLabel(sizeFrame);
    f.labelWidth->setObjectName("labelWidth");
    f.labelWidth->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.labelHeight = new QLabel(sizeFrame);
    f.labelHeight->setObjectName("labelHeight");
    f.labelHeight->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.spinBoxWidth = new DoubleLineEdit(sizeFrame);
    f.spinBoxWidth->setObjectName("spinBoxWidth");
    f.spinBoxWidth->setAlignment(Qt::AlignCenter);
    f.labelCross = new QLabel(sizeFrame);
    f.labelCross->setObjectName("labelCross");
    f.spinBoxHeight = new DoubleLineEdit(sizeFrame);
    f.spinBoxHeight->setObjectName("spinBoxHeight");
    f.spinBoxHeight->setAlignment(Qt::AlignCenter);
    f.comboBoxUOM = new QComboBox(sizeFrame);
    f.comboBoxUOM->setObjectName("comboBoxUOM");
    f.comboBoxUOM->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    f.comboBoxUOM->setEditable(false);
    f.comboBoxUOM->setInsertPolicy(QComboBox::NoInsert);
    f.comboBoxUOM->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    f.comboBoxUOM->setLayoutDirection(Qt::LeftToRight);
    // The grid has eight columns. Row 1 holds the width field in 0 and 1, the cross in 2, the
    // height field in 3 to 5 and the unit in 6; each label starts in the column of its field. The
    // spacers in column 7 and row 2 take up spare room, which keeps the fields together at the top
    // left.
    grid->addWidget(f.labelWidth, 0, 0, 1, 3);
    grid->addWidget(f.labelHeight, 0, 3, 1, 4);
    grid->addWidget(f.spinBoxWidth, 1, 0, 1, 2);
    grid->addWidget(f.labelCross, 1, 2);
    grid->addWidget(f.spinBoxHeight, 1, 3, 1, 3);
    grid->addWidget(f.comboBoxUOM, 1, 6);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7, 2, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 8);
    sizeLayout->addLayout(grid);
    auto* boxes = new QVBoxLayout();
    boxes->setObjectName("verticalLayout");
    boxes->setSpacing(0);
    boxes->setContentsMargins(0, 0, 0, 0);
    f.keepRatioCheckbox = new QCheckBox(sizeFrame);
    f.keepRatioCheckbox->setObjectName("keepRatioCheckbox");
    f.keepRatioCheckbox->setChecked(true);
    f.checkBoxSpacer = new QSpacerItem(0, 4, QSizePolicy::Minimum, QSizePolicy::Minimum);
    f.keepOrientationCheckBox = new QCheckBox(sizeFrame);
    f.keepOrientationCheckBox->setObjectName("keepOrientationCheckBox");
    f.keepOrientationCheckBox->setChecked(true);
    boxes->addWidget(f.keepRatioCheckbox);
    boxes->addItem(f.checkBoxSpacer);
    boxes->addWidget(f.keepOrientationCheckBox);
    sizeLayout->addLayout(boxes);
    layout->addWidget(sizeFrame);
    f.presetsWidget = new PresetsWidget(this);
    f.presetsWidget->setObjectName("presetsWidget");
    layout->addWidget(f.presetsWidget);
    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName("buttonFrame");
    auto* buttons = new QHBoxLayout(buttonFrame);
    buttons->setObjectName("buttonLayout");
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 20, 0, 12);
    f.cancelButton = new QToolButton(buttonFrame);
    f.cancelButton->setObjectName("cancelButton");
    f.cancelButton->setProperty("styleTag", "blueButtonOnDialog");
    f.okButton = new QToolButton(buttonFrame);
    f.okButton->setObjectName("okButton");
    f.okButton->setProperty("styleTag", "greenButtonOnDialog");
    buttons->addStretch();
    buttons->addWidget(f.cancelButton);
    buttons->addWidget(f.okButton);
    buttons->addStretch();
    layout->addWidget(buttonFrame);
    // Comes last because it writes to the labels, check boxes and buttons created above.
    RetranslateForm();
}

void ResizeDialog::RetranslateForm()
{
    auto& f = *m_form;
    setWindowTitle(tr("Resize"));
    f.mainTitleLabel->setText(tr("Resize"));
    f.subTitleLabel->setText(tr("Set photo size"));
    f.fitToSizeLabel->setText(tr("Fit into size"));
    f.labelWidth->setText(tr("Width:"));
    f.labelHeight->setText(tr("Height:"));
    f.keepRatioCheckbox->setText(tr("Keep ratio"));
    f.keepRatioCheckbox->setToolTip(QString());
    f.keepOrientationCheckBox->setText(tr("Orientation of the photo"));
    f.cancelButton->setText(tr("Cancel"));
    f.okButton->setText(tr("Ok"));
}

void ResizeDialog::Setup()
{
    auto& f = *m_form;
    f.spinBoxWidth->SetValue(m_width);
    f.spinBoxHeight->SetValue(m_height);
    for (auto const& [unit, info] : UnitInfo::Items()) {
        // The row starts without text; UpdateNames fills it in from the name stored under
        // UNIT_NAME_ROLE.
        f.comboBoxUOM->addItem(QString());
        int const index = f.comboBoxUOM->count() - 1;
        f.comboBoxUOM->setItemData(index, QVariant::fromValue(unit), UNIT_ROLE);
        f.comboBoxUOM->setItemData(index, info.name, UNIT_NAME_ROLE);
    }
    // Uses the unit's enum value as a row number. The rows follow the map's ascending key order,
    // so this relies on the values counting up from zero without gaps.
    f.comboBoxUOM->setCurrentIndex(static_cast<int>(m_unit));
    CheckApplyEnabled();
    SetSizeConstraints();
    f.cancelButton->setFocus();
    UpdateNames();
    f.presetsWidget->UpdateState(m_unit, false);
    LoadSettings();
}

int ResizeDialog::exec()
{
    adjustSize();
    updateGeometry();
    if (auto* owner = parentWidget()) {
        // Offset of the dialog's corner inside the parent: for a parent of 1000 by 800 and a
        // dialog of 400 by 300 it is (300, 250). The size must be settled by adjustSize first, or
        // the centre is worked out from an old one.
        QPoint const centre(owner->width() / 2 - width() / 2, owner->height() / 2 - height() / 2);
        move(owner->mapToGlobal(centre));
    }
    return QDialog::exec();
}

// Reads the check boxes directly, so call it while the dialog object still exists; closing only
// hides it. The resolution keeps the default of ResizeParam.
ResizeParam ResizeDialog::GetResizeParam() const
{
    return ResizeParam(GetWidth(), GetHeight(), m_unit, m_form->keepRatioCheckbox->isChecked(),
                       m_form->keepOrientationCheckBox->isChecked());
}

void ResizeDialog::LoadSettings()
{
    auto const settings = App::Application::GetSettingsManager();
    auto& f = *m_form;
    // The present state serves as the default, so with nothing stored both boxes stay checked, as
    // SetupForm left them.
    f.keepRatioCheckbox->setChecked(
        settings->Read(App::WidgetSettingKey(*this, KEEP_RATIO), f.keepRatioCheckbox->isChecked()).toBool());
    f.keepOrientationCheckBox->setChecked(
        settings->Read(App::WidgetSettingKey(*this, KEEP_ORIENTATION), f.keepOrientationCheckBox->isChecked())
            .toBool());
}

void ResizeDialog::SaveSettings() const
{
    auto const settings = App::Application::GetSettingsManager();
    settings->Write(App::WidgetSettingKey(*this, KEEP_RATIO), m_form->keepRatioCheckbox->isChecked());
    settings->Write(App::WidgetSettingKey(*this, KEEP_ORIENTATION), m_form->keepOrientationCheckBox->isChecked());
}

// Ok needs at least one side that is set and a rounded size that differs from the photo's. For a
// photo of 4000 by 3000, the same size keeps Ok disabled, while 1920 by 3000 enables it.
void ResizeDialog::CheckApplyEnabled()
{
    bool enabled = false;
    if (m_width.first || m_height.first)
        enabled = Round(m_width.second) != m_photoWidth.second || Round(m_height.second) != m_photoHeight.second;
    m_form->okButton->setEnabled(enabled);
}

void ResizeDialog::SetSizeConstraints()
{
    // The limits depend on m_unit, so this must run again after each change of it; centimetres,
    // for example, allow 3 decimals and at most 85.
    for (auto* field : {m_form->spinBoxWidth, m_form->spinBoxHeight})
        field->SetDecimals(GetSpinBoxDecimals(m_unit)).SetMaximum(GetSpinBoxMaximum(m_unit));
}

void ResizeDialog::UpdateState()
{
    UpdateNames();
    m_form->presetsWidget->UpdateState(m_unit, false);
}

void ResizeDialog::UpdatePresetsState(bool namesOnly)
{
    m_form->presetsWidget->UpdateState(m_unit, namesOnly);
}

void ResizeDialog::SetCurrentWidth(std::pair<bool, double> const& value)
{
    m_width = value;
    CheckApplyEnabled();
}

void ResizeDialog::SetCurrentHeight(std::pair<bool, double> const& value)
{
    m_height = value;
    CheckApplyEnabled();
}

// The number counts only when the flag is true. For a photo of unknown size the untouched value
// comes back as (false, 4294967295).
std::pair<bool, unsigned int> ResizeDialog::GetWidth() const
{
    return {m_width.first, Round(m_width.second)};
}
std::pair<bool, unsigned int> ResizeDialog::GetHeight() const
{
    return {m_height.first, Round(m_height.second)};
}

// Translates from the stored source name, never from the displayed text, so it can run again for
// each new language. The context "UOM" must match the one UnitInfo marks its names with.
void ResizeDialog::UpdateNames()
{
    auto* combo = m_form->comboBoxUOM;
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(
            i, QCoreApplication::translate("UOM", combo->itemData(i, UNIT_NAME_ROLE).toString().toUtf8().constData()));
}

void ResizeDialog::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
    HandleDialogKeys(*event,
                     [this] {
                         // QDialog's own handling of Enter looks for a default QPushButton, and Ok
                         // is a QToolButton. The animated click goes through the clicked signal
                         // and so ends in OnAccepted; the check keeps the keyboard from accepting
                         // a size that the button refuses.
                         if (m_form->okButton->isEnabled())
                             m_form->okButton->animateClick(100);
                     },
                     {});
}

void ResizeDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateForm();
    UpdateNames();
    // Names only, so that a language change leaves the page and tab the user is looking at as they
    // are.
    m_form->presetsWidget->UpdateState(m_unit, true);
}

void ResizeDialog::OnAccepted()
{
    accept();
}
void ResizeDialog::OnRejected()
{
    reject();
}

// A typed width no longer belongs to the chosen preset, so the choice is dropped.
// ResetActivePreset does this without presetChanged; otherwise OnPresetChanged could overwrite the
// number being typed.
void ResizeDialog::OnWidthChanged(std::pair<bool, double> const& value)
{
    SetCurrentWidth(value);
    m_form->presetsWidget->ResetActivePreset();
}

void ResizeDialog::OnHeightChanged(std::pair<bool, double> const& value)
{
    SetCurrentHeight(value);
    m_form->presetsWidget->ResetActivePreset();
}

void ResizeDialog::OnUOMChanged(int index)
{
    QVariant const data = m_form->comboBoxUOM->itemData(index, UNIT_ROLE);
    // A row without a unit, such as index -1 when nothing is selected, yields an invalid QVariant
    // and falls back to pixels.
    SetUOM(data.canConvert<Unit>() ? data.value<Unit>() : Unit::UOM_PIXELS);
    // The old numbers mean nothing in the new unit: 800 pixels must not turn into 800 percent.
    m_form->spinBoxWidth->clear();
    m_form->spinBoxHeight->clear();
    m_form->presetsWidget->UpdateState(m_unit, false);
}

// Changes only the unit and the field limits. The callers see to the field contents and the
// presets widget themselves.
void ResizeDialog::SetUOM(Unit unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    SetSizeConstraints();
}

void ResizeDialog::OnPresetChanged(IPresetInfo::Ptr preset)
{
    // A null preset means that the choice was taken back. The photo's own size returns if it is
    // known on both sides and the unit is pixels; otherwise both sides become unset. Either way
    // CheckApplyEnabled ends with Ok disabled.
    if (!preset) {
        bool const known = m_unit == Unit::UOM_PIXELS && m_photoWidth.first && m_photoHeight.first;
        if (known)
            SetSilentSize({true, double(m_photoWidth.second)}, {true, double(m_photoHeight.second)});
        else
            SetSilentSize({false, 0.0}, {false, 0.0});
        return;
    }
    SetUOM(preset->GetUOM());
    {
        // Without the blocker, a change of row would run OnUOMChanged, which clears both fields.
        QSignalBlocker const blocker(m_form->comboBoxUOM);
        m_form->comboBoxUOM->setCurrentIndex(m_form->comboBoxUOM->findData(QVariant::fromValue(m_unit), UNIT_ROLE));
    }
    SetSilentSize({true, preset->GetWidth()}, {true, preset->GetHeight()});
    m_form->presetsWidget->UpdateState(m_unit, false);
}

// Stores the values itself because the blocked fields cannot report them. If they did,
// OnWidthChanged and OnHeightChanged would drop the preset that is just being applied. Ok is
// judged after each side, and the second call, with both sides new, gives the final state.
void ResizeDialog::SetSilentSize(std::pair<bool, double> const& width, std::pair<bool, double> const& height)
{
    {
        QSignalBlocker const blocker(m_form->spinBoxWidth);
        SetCurrentWidth(width);
        m_form->spinBoxWidth->SetValue(width);
    }
    QSignalBlocker const blocker(m_form->spinBoxHeight);
    SetCurrentHeight(height);
    m_form->spinBoxHeight->SetValue(height);
}

} // namespace Kelvor::Brisken::BriskenResize
