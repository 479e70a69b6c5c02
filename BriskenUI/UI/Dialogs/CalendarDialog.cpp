/*
 * Wraps the interval calendar in a frameless popup and returns the chosen period. ChoosePeriod is
 * the whole cycle: build the dialog, preselect, run, read the dates. OK, a double click on a
 * permitted day and the confirm key all accept; Cancel and the cancel key reject. The popup is
 * placed just before it runs and gets its final size when it is shown.
 */
#include "BriskenUI/UI/Dialogs/CalendarDialog.h"

#include "ui_CalendarDialog.h"

#include "BriskenUtil/UI/DialogKeys.h"

#include <QKeyEvent>
#include <QLayout>
#include <QSpinBox>

#include <algorithm>

namespace Kelvor::Brisken {

CalendarDialog::CalendarDialog(QWidget* parent, QWidget* anchor, QPoint offset)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::CalendarDialog>()),
      m_anchor(anchor), m_offset(offset)
{
    m_ui->setupUi(this);
    connect(m_ui->okButton, &QToolButton::clicked, this, &CalendarDialog::OnOkClicked);
    connect(m_ui->cancelButton, &QToolButton::clicked, this, &CalendarDialog::OnCancelClicked);
    connect(m_ui->calendarWidget, &CalendarWidgetWithIntervalSelection::doubleClickOnValidDate, this,
            &CalendarDialog::OnOkClicked);
    m_ui->calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Today is fixed as the limit at construction; the calendar refuses later days and paints them
    // differently.
    m_ui->calendarWidget->setMaximumDate(QDate::currentDate());
}

CalendarDialog::~CalendarDialog() = default;

int CalendarDialog::exec()
{
    // With the anchor's corner at (500, 300) on screen and an offset of (20, 10), the popup opens
    // at (480, 290). Without an anchor, placement is left to QDialog.
    if (m_anchor)
        move(m_anchor->mapToGlobal(QPoint(0, 0)) - m_offset);
    return QDialog::exec();
}

CalendarDialog::Period CalendarDialog::GetDates() const
{
    return m_ui->calendarWidget->GetDates();
}

void CalendarDialog::SetSelectedDates(QDate const& from, QDate const& to)
{
    m_ui->calendarWidget->SetSelectedDates(from, to);
}

std::optional<CalendarDialog::Period> CalendarDialog::ChoosePeriod(QWidget* parent, QWidget* anchor, QPoint offset,
                                                                   Period preset)
{
    CalendarDialog dialog(parent, anchor, offset);
    // If either date is invalid the calendar keeps its initial period, today alone.
    if (preset.first.isValid() && preset.second.isValid())
        dialog.SetSelectedDates(preset.first, preset.second);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetDates();
}

void CalendarDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The theme's fonts and spacing come with the first show: the popup grows to hold every week of
    // the month above the hint and the buttons, the hint wrapped at the width it gets.
    QSize wanted = size().expandedTo(sizeHint());
    // The wrapped hint's height depends on the width, so the width is settled first. A 300x280
    // popup with a 320x260 hint becomes 320x280; if the layout needs 310 at that width, the height
    // rises to 310.
    if (layout() && layout()->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), layout()->totalHeightForWidth(wanted.width())));
    resize(wanted);
}

void CalendarDialog::OnOkClicked()
{
    accept();
}

void CalendarDialog::OnCancelClicked()
{
    reject();
}

bool CalendarDialog::YearEditorHasFocus() const
{
    // The year field is an internal child of QCalendarWidget, found by type because there is no
    // accessor for it.
    auto const* yearEditor = m_ui->calendarWidget->findChild<QSpinBox*>();
    return yearEditor && yearEditor->hasFocus();
}

void CalendarDialog::keyPressEvent(QKeyEvent* event)
{
    // Confirming a typed year must not close the popup, so the key stops here, before the base
    // class and the dialog key handling can accept.
    if (DialogKeyOf(*event) == DialogKey::Confirm && YearEditorHasFocus())
        return;
    QDialog::keyPressEvent(event);
    HandleDialogKeys(
        *event, [this] { accept(); }, [this] { reject(); });
}

void CalendarDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Kelvor::Brisken
