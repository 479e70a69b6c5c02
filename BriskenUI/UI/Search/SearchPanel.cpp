/*
 * Turns edits in a combo box, or a range from the period popup, into requests to the suggestion
 * model, and shows the resulting rows in a completer popup. In text mode an edit starts a timer,
 * and when it runs out the text is searched and the popup opens; a chosen range is searched at
 * once. Two completers share one model, one for each mode. m_mode selects both the active
 * completer and the role of the request, so it must be set before Search runs. A picked row
 * arrives in OnItemClicked, which sends its record out through notify.
 */
#include "BriskenUI/UI/Search/SearchPanel.h"

#include "ui_SearchPanel.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IModelFactory.h"
#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/UI/Search/SearchDelegate.h"

#include "BriskenUtil/SearchHelper.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "SorventUtil/StyleFix.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// One chooser serves all panels. It is created empty on first use, and until SetPeriodChooser
// fills it a click on the calendar button only logs a warning.
SearchPanel::PeriodChooser& Chooser()
{
    static SearchPanel::PeriodChooser chooser;
    return chooser;
}

QPoint const CALENDAR_OFFSET(324, -36);

} // namespace

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Ui_SearchPanel>())
{
    m_form->setupUi(this);
    // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature. The signal is
    // named by text here, so a change to notify's signature must be repeated in this string. A
    // failed registration is logged and the panel is still built.
    if (!Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, "2notify(BriskenEvent&)",
                                                 false))
        LOG(ERROR) << "The search panel cannot open what it finds";

    connect(m_form->closeButton, &QToolButton::clicked, this, &SearchPanel::Clear);
    connect(m_form->calendarButton, &QToolButton::clicked, this, &SearchPanel::OnCalendarClicked);
    connect(m_form->findButton, &QToolButton::clicked, this, &SearchPanel::OnFind);
    SetupComboBox();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SearchPanel::OnPause, Qt::DirectConnection);
    Sorvent::StyleFix::Instance().TrackHover(m_form->findButton, QString());
    Sorvent::StyleFix::Instance().TrackHover(m_form->closeButton, QString());
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::SetPeriodChooser(PeriodChooser chooser)
{
    Chooser() = std::move(chooser);
}

QComboBox* SearchPanel::GetComboBox() const
{
    return m_form->comboBox;
}

QCompleter* SearchPanel::GetCurrentCompleter() const
{
    return CompleterOf(m_mode);
}

// The order matters: the completers take the model when they are constructed, and SetupCompleter
// reads the delegate from the combo box, so both must be in place first. Without a model the
// completers are still created, and Search returns early.
void SearchPanel::SetupComboBox()
{
    if (auto* controller = GetUIController()) {
        if (IModelFactory* factory = controller->GetModelFactory()) {
            auto models = factory->CreateModel(IModelFactory::Search, IModelFactory::Initialaizer{});
            if (!models.empty())
                m_model = models.front();
        }
    }
    if (!m_model)
        LOG(WARNING) << "The search panel has no suggestion model";

    QComboBox* combo = m_form->comboBox;
    // The combo box has a line edit only once it is editable; lineEdit() would return null before
    // this.
    combo->setEditable(true);
    combo->lineEdit()->setStyleSheet("QLineEdit{}");
    combo->lineEdit()->setPlaceholderText(tr("Search"));
    combo->setFocusPolicy(Qt::ClickFocus);
    combo->setItemDelegate(new SearchDelegate(combo));
    SetupCompleter(m_textCompleter);
    SetupCompleter(m_dateCompleter);
    combo->setCompleter(CompleterOf(m_mode));
    SetupCompletersConnections(m_mode);
    connect(combo, &QComboBox::editTextChanged, this, &SearchPanel::OnTextEdited);
    combo->installEventFilter(this);
}

void SearchPanel::SetupCompleter(QPointer<QCompleter>& completer)
{
    QComboBox* combo = m_form->comboBox;
    // The parent is the combo box and not its line edit: a line edit deletes a replaced completer
    // that is its own child, and this panel swaps its two completers back and forth.
    completer = new QCompleter(m_model.data(), combo);
    QAbstractItemView* popup = completer->popup();
    popup->setObjectName("searchCompleter");
    popup->setItemDelegate(combo->itemDelegate());
    // Every suggestion row has the delegate's one size, so the popup need not measure each row.
    if (auto* list = qobject_cast<QListView*>(popup))
        list->setUniformItemSizes(true);
    QScrollBar* bar = popup->verticalScrollBar();
    bar->setObjectName("searchCompleterScrollBar");
    // The bar is polished again after it has its object name, so that style rules selecting it by
    // that name take effect.
    combo->style()->unpolish(bar);
    combo->style()->polish(bar);
    // Qt runs the filter installed last first. The completer put its own filter on the popup when
    // popup() created it, so this panel sees the keys before the completer does.
    popup->installEventFilter(this);
}

QPointer<QCompleter> const& SearchPanel::CompleterOf(SearchMode mode) const
{
    return mode == Text ? m_textCompleter : m_dateCompleter;
}

// Only the completer of the given mode stays connected to the panel. The mode is a parameter
// because callers switch the connections before they update m_mode. Unique connections keep a
// repeated call for the same mode from running OnItemClicked twice for one pick.
void SearchPanel::SetupCompletersConnections(SearchMode mode)
{
    auto const activated = QOverload<QModelIndex const&>::of(&QCompleter::activated);
    QCompleter* current = CompleterOf(mode);
    QCompleter* other = CompleterOf(mode == Text ? Dates : Text);
    if (other) {
        disconnect(other, activated, this, &SearchPanel::OnItemClicked);
        if (auto* selection = other->popup()->selectionModel())
            disconnect(selection, &QItemSelectionModel::currentChanged, this, &SearchPanel::OnSelectionItemChanged);
    }
    if (!current)
        return;
    connect(current, activated, this, &SearchPanel::OnItemClicked, Qt::UniqueConnection);
    if (auto* selection = current->popup()->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, &SearchPanel::OnSelectionItemChanged,
                Qt::UniqueConnection);
}

void SearchPanel::Clear()
{
    QComboBox* combo = m_form->comboBox;
    SetReadOnly(false);
    if (m_mode == Dates) {
        combo->setCompleter(m_textCompleter);
        SetupCompletersConnections(Text);
    }
    // The mode must change before the text is cleared, or OnTextEdited would take the dates
    // branch. In text mode clearing the field starts the timer, and the stop() below cancels it,
    // so an empty field sets off no search.
    m_mode = Text;
    m_dates = DateRange();
    combo->clearEditText();
    QSignalBlocker const blocker(combo);
    m_timer.stop();
    combo->setFocus(Qt::OtherFocusReason);
}

void SearchPanel::SetSearchMode(SearchMode mode)
{
    QComboBox* combo = m_form->comboBox;
    // Applied even when the mode stays the same, so that the field's read-only state always
    // matches the requested mode.
    SetReadOnly(mode == Dates);
    if (mode == m_mode)
        return;
    combo->setCompleter(CompleterOf(mode));
    SetupCompletersConnections(mode);
    m_mode = mode;
}

// The style sheet gives the field holding chosen days its own, quieter text colour through the combo
// box's "readOnly" property (the line edit paints its text in the combo box's colours); both are
// polished again so that the change shows at once.
void SearchPanel::SetReadOnly(bool readOnly)
{
    QComboBox* combo = m_form->comboBox;
    QLineEdit* field = combo->lineEdit();
    if (field->isReadOnly() == readOnly)
        return;
    field->setReadOnly(readOnly);
    combo->setProperty("readOnly", readOnly);
    for (QWidget* widget : std::initializer_list<QWidget*>{combo, field}) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

void SearchPanel::SetEnabled(bool enabled)
{
    m_form->findButton->setEnabled(enabled);
    m_form->comboBox->setEnabled(enabled);
    m_form->calendarButton->setEnabled(enabled);
    m_form->closeButton->setEnabled(enabled);
}

void SearchPanel::HandleBriskenEvent(BriskenEvent& event)
{
    switch (event.GetType()) {
    case BriskenEvent::CloseRequested:
    case BriskenEvent::WindowHidden:
        // The flag keeps FilterComboBox from showing the demo until the window is shown again. The
        // completer's popup is a window of its own, so it is hidden explicitly.
        m_windowActive = false;
        if (QCompleter* completer = GetCurrentCompleter())
            completer->popup()->hide();
        break;
    case BriskenEvent::WindowShown:
        m_form->comboBox->clearFocus();
        m_windowActive = true;
        break;
    case BriskenEvent::StateChanged:
        // The state is kept because SearchEnabled reads it later, both when the typing pause ends
        // and in the event filter.
        m_state = event.GetBriskenState(BriskenEvent::KEY_STATE);
        SetEnabled(IdentitySettings::SearchIsEnable(m_state));
        break;
    default:
        break;
    }
}

void SearchPanel::OnTextEdited()
{
    if (m_mode == Text) {
        // Starting a running timer begins the wait anew: letters typed 150 ms apart lead to one
        // search, 200 ms after the last of them.
        m_timer.start(PAUSE_MS);
        return;
    }
    ShowDates();
}

// The combo box's own handling of a picked suggestion empties its line edit; in dates mode the
// field keeps showing the chosen days instead, so that a read-only field never looks empty.
void SearchPanel::ShowDates()
{
    if (!m_dates.first.isValid() || !m_dates.second.isValid())
        return;
    QComboBox* combo = m_form->comboBox;
    QString const text = SearchHelper::GetDatesStrLocalized(m_dates);
    if (combo->currentText() == text)
        return;
    // With signals blocked, writing the dates does not come back here through editTextChanged and
    // OnTextEdited.
    QSignalBlocker const blocker(combo);
    combo->setEditText(text);
}

void SearchPanel::OnPause()
{
    m_timer.stop();
    // The state may have changed during the pause, so it is checked again here.
    if (SearchEnabled())
        OnEditingFinished();
}

void SearchPanel::OnEditingFinished()
{
    Search(SearchInitializer{m_form->comboBox->currentText(), DateRange()});
    if (QCompleter* completer = GetCurrentCompleter())
        completer->complete(QRect());
}

void SearchPanel::Search(SearchInitializer&& request)
{
    if (!m_model)
        return;
    // The role tells the model which part of the request to go by. The row count is read right
    // after setData and caps the popup's height: 5 rows show 5, while 40 rows show 12 and scroll.
    int const role = m_mode == Dates ? SearchRoleSearchByDate : SearchRoleSearchByText;
    m_model->setData(QModelIndex(), QVariant::fromValue(request), role);
    int const rows = m_model->data(QModelIndex(), SearchRoleRowCount).toInt();
    if (QCompleter* completer = GetCurrentCompleter())
        completer->setMaxVisibleItems(std::min(rows, MAX_VISIBLE_ROWS));
}

void SearchPanel::OnSelectionItemChanged(QModelIndex const& current, QModelIndex const&)
{
    // An invalid index has row -1, so removing the highlight stores -1 as the current row.
    // SearchDelegate compares this number with each row it paints.
    if (m_model)
        m_model->setData(QModelIndex(), current.row(), SearchRoleCurrentRow);
}

void SearchPanel::OnItemClicked(QModelIndex const& index)
{
    m_timer.stop();
    if (!index.model())
        return;
    auto const record = index.data(SearchRoleRecord).value<SearchInfoRecord>();
    BriskenEvent event(BriskenEvent::SearchRecordClicked, {{BriskenEvent::KEY_SEARCH, QVariant::fromValue(record)}});
    emit notify(event);
    QComboBox* combo = m_form->comboBox;
    if (m_mode == Dates) {
        combo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The picked name goes into the field with signals blocked; otherwise the edit would start the
    // timer and the popup would open again after the pause. This search only brings the model in
    // line with the name and does not open the popup.
    QSignalBlocker const blocker(combo);
    Search(SearchInitializer{record.name, DateRange()});
    combo->setEditText(record.name);
    combo->clearFocus();
}

void SearchPanel::OnCalendarClicked()
{
    if (!Chooser()) {
        LOG(WARNING) << "No period popup is available for a search by dates";
        return;
    }
    // Outside dates mode the popup gets two invalid dates, meaning no preselection. A cancelled
    // popup leaves mode, text and suggestions as they were.
    DateRange const preset = m_mode == Dates ? m_dates : DateRange();
    auto const chosen = Chooser()(App::Application::GetMainWindow(), m_form->calendarButton, CALENDAR_OFFSET, preset);
    if (chosen)
        ApplyDates(*chosen);
}

void SearchPanel::ApplyDates(DateRange const& range)
{
    // A pause still running from typing must not end in dates mode: OnEditingFinished would then
    // send an empty range under the date role.
    m_timer.stop();
    QComboBox* combo = m_form->comboBox;
    QSignalBlocker const blocker(combo);
    SetReadOnly(true);
    if (m_mode != Dates) {
        combo->setCompleter(m_dateCompleter);
        SetupCompletersConnections(Dates);
    }
    // Set before setFocus, so that FilterComboBox ignores the focus event, and before Search,
    // which picks its role and completer by the mode.
    m_mode = Dates;
    combo->setFocus(Qt::OtherFocusReason);
    m_dates = range;
    QString const text = SearchHelper::GetDatesStrLocalized(range);
    combo->setEditText(text);
    Search(SearchInitializer{text, range});
    if (QCompleter* completer = GetCurrentCompleter())
        completer->complete(QRect());
}

void SearchPanel::OnFind()
{
    QComboBox* combo = m_form->comboBox;
    // In text mode gaining the focus is enough: FilterComboBox then enters the existing text
    // again, which starts the typing pause and with it a search.
    combo->setFocus(Qt::OtherFocusReason);
    if (m_mode != Dates)
        return;
    Search(SearchInitializer{SearchHelper::GetDatesStrLocalized(m_dates), m_dates});
    if (QCompleter* completer = GetCurrentCompleter())
        completer->complete(QRect());
}

bool SearchPanel::SearchEnabled() const
{
    return IdentitySettings::SearchIsEnable(m_state);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (!SearchEnabled())
        return QWidget::eventFilter(watched, event);
    if (watched == m_form->comboBox)
        return FilterComboBox(event) || QWidget::eventFilter(watched, event);
    // The null checks are needed because the text completer's popup is already filtered while the
    // date completer does not exist yet.
    bool const popup = (m_textCompleter && watched == m_textCompleter->popup()) ||
                       (m_dateCompleter && watched == m_dateCompleter->popup());
    if (popup && FilterPopup(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool SearchPanel::FilterComboBox(QEvent* event)
{
    if (event->type() != QEvent::FocusIn || m_mode != Text)
        return false;
    if (m_windowActive)
        ShowDemo(DemoTypes::SEARCH, StartMode::Deferred);
    QComboBox* combo = m_form->comboBox;
    QCompleter* completer = GetCurrentCompleter();
    QString const text = combo->currentText();
    if (text.isEmpty() || (completer && completer->popup()->isVisible()))
        return false;
    // Setting the same text again would emit no change, so the field is emptied first. The two
    // edits restart the timer one after the other and end in a single search. Returning true keeps
    // the focus event from the combo box.
    combo->clearEditText();
    combo->setEditText(text);
    return true;
}

bool SearchPanel::FilterPopup(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        int const key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up)
            return MoveHighlight(static_cast<QAbstractItemView*>(watched), key == Qt::Key_Down ? 1 : -1);
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && TakeSingleResult();
    }
    case QEvent::Show:
    case QEvent::Move:
        PlacePopup(static_cast<QWidget*>(watched));
        return true;
    default:
        return false;
    }
}

// Down and Up go from suggestion to suggestion over the group headers, which cannot be taken; past
// the last (or the first) suggestion no row is highlighted, as the completer does.
bool SearchPanel::MoveHighlight(QAbstractItemView* popup, int step)
{
    QAbstractItemModel const* rows = popup->model();
    if (!rows)
        return false;
    QModelIndex const current = popup->currentIndex();
    // Without a current row, Down starts just before the first row and Up just after the last.
    // With headers at 0 and 3 and suggestions at 1, 2 and 4, Down goes from none to 1, 2, 4 and
    // back to none.
    int row = current.isValid() ? current.row() : (step > 0 ? -1 : rows->rowCount());
    for (row += step; row >= 0 && row < rows->rowCount(); row += step) {
        QModelIndex const index = rows->index(row, 0);
        if (index.flags() & Qt::ItemIsEnabled) {
            popup->setCurrentIndex(index);
            popup->scrollTo(index);
            return true;
        }
    }
    popup->setCurrentIndex(QModelIndex());
    return true;
}

bool SearchPanel::TakeSingleResult()
{
    // When the model does not report a single result, or already has a current row, Enter is left
    // to the completer's own handling.
    if (!m_model || !m_model->data(QModelIndex(), SearchRoleSingleResult).toBool() ||
        m_model->data(QModelIndex(), SearchRoleHasCurrent).toBool())
        return false;
    // Emitting the completer's signal takes the same path as a real pick, so OnItemClicked runs,
    // and so does the combo box's own slot, which changes the text. That is why the dates are
    // written again below.
    if (QCompleter* completer = GetCurrentCompleter())
        emit completer->activated(m_model->index(1, 0));
    if (m_mode == Dates && m_dates.first.isValid() && m_dates.second.isValid()) {
        QSignalBlocker const blocker(m_form->comboBox);
        m_form->comboBox->setEditText(SearchHelper::GetDatesStrLocalized(m_dates));
    }
    return true;
}

void SearchPanel::PlacePopup(QWidget* popup)
{
    QToolButton const* find = m_form->findButton;
    // The popup hangs under the find button, aligned with its left edge: a button at y 4 with
    // height 28 puts it at 4 + 28 + 6 = 38 in panel coordinates, which mapToGlobal turns into a
    // screen position.
    QPoint const local(find->x(), find->y() + find->height() + POPUP_GAP);
    popup->move(mapToGlobal(local));
    if (auto* view = qobject_cast<QAbstractItemView*>(popup))
        view->verticalScrollBar()->setValue(0);
}

void SearchPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_form->comboBox->clearFocus();
    // Accepting every key that arrives here keeps it from travelling on to the parent widget.
    event->accept();
}

void SearchPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    // The placeholder and the dates are set in code and not by the form, so they are renewed here;
    // the dates are written in the new language.
    m_form->comboBox->lineEdit()->setPlaceholderText(tr("Search"));
    if (m_mode == Dates && m_dates.first.isValid() && m_dates.second.isValid()) {
        QSignalBlocker const blocker(m_form->comboBox);
        m_form->comboBox->setEditText(SearchHelper::GetDatesStrLocalized(m_dates));
    }
}

} // namespace Kelvor::Brisken
