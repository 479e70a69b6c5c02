#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"
#include "BriskenUI/Model/SearchInitializer.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Ui_SearchPanel;
class QAbstractItemView;
class QComboBox;

namespace Kelvor::Brisken {

// The search field of the title bar: typed text or a date range, with suggestions from the search
// model under the field; a picked suggestion goes to the state machine as SearchRecordClicked.
class SearchPanel : public QWidget, public IBriskenEventHandler, private UIControllerUser, private DemoInfoProvider {
    Q_OBJECT
public:
    enum SearchMode : int { Text = 0, Dates = 1 };
    using DateRange = std::pair<QDate, QDate>;
    // Runs the period popup (parent, anchor, offset, preselected range or two invalid dates) and
    // returns the chosen range, or nothing when the user cancelled.
    using PeriodChooser =
        std::function<std::optional<DateRange>(QWidget* parent, QWidget* anchor, QPoint offset, DateRange preset)>;

    static constexpr int PAUSE_MS = 200;
    static constexpr int MAX_VISIBLE_ROWS = 12;
    static constexpr int POPUP_GAP = 6;

    explicit SearchPanel(QWidget* parent = nullptr);
    ~SearchPanel() override;

    // The period popup that the calendar button opens, for every panel.
    static void SetPeriodChooser(PeriodChooser chooser);

    void Clear();
    void SetSearchMode(SearchMode mode);
    void SetEnabled(bool enabled);
    void HandleBriskenEvent(BriskenEvent& event) override;

    SearchMode GetSearchMode() const { return m_mode; }
    DateRange const& GetDates() const { return m_dates; }
    QComboBox* GetComboBox() const;
    QCompleter* GetCurrentCompleter() const;
    QAbstractItemModel* GetModel() const { return m_model; }
    // The typing pause, for tests that fire it without waiting.
    QTimer& GetPauseTimer() { return m_timer; }

signals:
    void notify(BriskenEvent& event);

public slots:
    void OnCalendarClicked();
    void OnItemClicked(QModelIndex const& index);
    void OnEditingFinished();
    void OnSelectionItemChanged(QModelIndex const& current, QModelIndex const& previous);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetupComboBox();
    void SetupCompleter(QPointer<QCompleter>& completer);
    void SetupCompletersConnections(SearchMode mode);
    void Search(SearchInitializer&& request);
    void OnTextEdited();
    void OnPause();
    void OnFind();
    void ApplyDates(DateRange const& range);
    void SetReadOnly(bool readOnly);
    void ShowDates();
    bool FilterPopup(QObject* watched, QEvent* event);
    bool MoveHighlight(QAbstractItemView* popup, int step);
    bool FilterComboBox(QEvent* event);
    bool TakeSingleResult();
    void PlacePopup(QWidget* popup);
    QPointer<QCompleter> const& CompleterOf(SearchMode mode) const;
    bool SearchEnabled() const;

    std::unique_ptr<Ui_SearchPanel> m_form;
    QPointer<QAbstractItemModel> m_model;
    SearchMode m_mode = Text;
    DateRange m_dates;
    QTimer m_timer;
    QPointer<QCompleter> m_textCompleter;
    QPointer<QCompleter> m_dateCompleter;
    BriskenState m_state = BriskenState::Default;
    bool m_windowActive = true;
};

} // namespace Kelvor::Brisken
