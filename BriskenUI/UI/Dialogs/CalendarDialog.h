#pragma once

#include <QDate>
#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class CalendarDialog;
}

namespace Kelvor::Brisken {

// The popup in which the user picks a period of days, up to today, for a search by dates.
class CalendarDialog : public QDialog {
    Q_OBJECT

public:
    using Period = std::pair<QDate, QDate>;

    CalendarDialog(QWidget* parent, QWidget* anchor, QPoint offset);
    ~CalendarDialog() override;

    // Places the popup at the anchor's top-left corner minus the offset and runs it modally.
    int exec() override;
    Period GetDates() const;
    void SetSelectedDates(QDate const& from, QDate const& to);

    // Runs the popup preselected with `preset` when both its dates are valid; the chosen period, or
    // nothing when the user cancelled. Fits the search panel's period chooser.
    static std::optional<Period> ChoosePeriod(QWidget* parent, QWidget* anchor, QPoint offset, Period preset);

public slots:
    void OnOkClicked();
    void OnCancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool YearEditorHasFocus() const;

    std::unique_ptr<Ui::CalendarDialog> m_ui;
    QWidget* m_anchor;
    QPoint m_offset;
};

} // namespace Kelvor::Brisken
