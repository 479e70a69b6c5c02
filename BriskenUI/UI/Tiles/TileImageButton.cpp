/*
 * Implements the picture tile: a checkable image button with labels and small buttons laid over
 * it, and a name line below that doubles as an inline editor. What is visible follows from a set
 * of flags, which FlagsFor picks from the settings by hover and selection and SetTileControlFlags
 * applies. Favourite state, days left and child count are requested for the item and arrive
 * through callbacks, so Recycle has to cancel those requests before the tile shows another item.
 * User actions leave as signals carrying the tile index, while state set from code is applied with
 * the widgets' signals blocked.
 */
#include "BriskenUI/UI/Tiles/TileImageButton.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"
#include "BriskenUI/Model/ItemRenameInfo.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/UI/ElidedLabel.h"
#include "BriskenUtil/UI/ElidedLabelWithExtention.h"
#include "BriskenUtil/Util/DateCountStrings.h"

#include "Oskelt/ObjectsConnector.h"
#include "Oskelt/WidgetStyle.h"

#include "Quolm/Application.h"
#include "Quolm/ISettingsManager.h"
#include "Quolm/ThemePalette.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Kelvor::Brisken {
namespace {

// Exclusive limit: 3 days left is styled as few, 4 is not.
constexpr int FEW_DAYS = 4;

// A name may not start with white space and never holds a character that a file name cannot.
QString const NAME_RULE = QStringLiteral("[^\\s\\\\/|:<\">*?][^\\\\/|:<\">*?\\t\\r\\n\\v\\f]*");

bool PhotoNamePreference()
{
    auto const settings = App::Application::GetSettingsManager();
    // Names are shown unless the user has turned them off: both a missing settings manager and a
    // missing entry count as true.
    return !settings || settings->Read(SystemID::ShowPhotoName, true).toBool();
}

void SetStyleProperty(QWidget* widget, char const* name, bool value)
{
    // Style sheets compare the property as text. Qt does not evaluate the sheet again when a
    // dynamic property changes, so the widget is unpolished and polished to make the new value
    // show.
    widget->setProperty(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

TileImageButton::TileImageButton(int index, TileSettings const& settings, QWidget* parent)
    : TileButtonBase(index, parent), m_settings(settings)
{
    m_clickTimer.setInterval(CLICK_INTERVAL_MS);
    m_clickTimer.setSingleShot(true);
    // Build comes before the connections, which need the widgets it creates.
    Build();
    connect(m_imageBtn, &QToolButton::clicked, this, &TileImageButton::OnClicked);
    connect(m_imageBtn, &Sorvent::ToolButtonWithImage::hoverEnter, this, [this] { OnHoverChanged(true); });
    connect(m_imageBtn, &Sorvent::ToolButtonWithImage::hoverLeave, this, [this] { OnHoverChanged(false); });
    connect(&m_clickTimer, &QTimer::timeout, this, [this] { m_clickPending = false; });
    connect(m_deleteButton, &QToolButton::clicked, this,
            [this] { emit deleteClicked(LaunchMode::TileButton, GetIndex()); });
    connect(m_favoriteButton, &QToolButton::clicked, this,
            [this](bool checked) { emit favoriteChanged(LaunchMode::TileButton, GetIndex(), checked); });
    connect(m_nameEdit, &QLineEdit::editingFinished, this, [this] {
        // Leaving or confirming the editor ends rename mode. The handler moves the focus, which
        // can make the line edit send editingFinished again, so its signals are blocked meanwhile.
        if (!m_nameEdit->isVisible())
            return;
        QSignalBlocker blocker(m_nameEdit);
        OnRenameModeDeactivated();
    });
    m_imageBtn->SetPaintBeforeStyling(false);
    m_imageBtn->SetAutoScalePreview(true);
    SetTileControlFlags(m_settings.normal);
    if (m_settings.normal & TileControlFlags::DoubleClickOpens) {
        connect(m_imageBtn, &Sorvent::ToolButtonWithImage::doubleClicked, this, [this] {
            // Stopping the timer keeps m_clickPending set. If it ran out first, the click that
            // completes the double click would count as a new one and change the selection.
            m_clickTimer.stop();
            emit doubleclicked(LaunchMode::TileDoubleClick, GetIndex());
        });
    }
    m_daysLeft = m_settings.normal & TileControlFlags::DaysLeft;
    if (m_daysLeft)
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::ARCHIVE_STORAGE_DURATION_CHANGED, this,
                                                 SLOT(OnArchiveStorageDurationChanged(int, int)), false);
    if (m_settings.hovered & TileControlFlags::PhotoName)
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SHOW_PHOTO_NAME_CHANGED, this,
                                                 SLOT(OnShowPhotoNameChanged()), false);
    // Applied a second time because m_daysLeft got its value only after the first call, and the
    // visibility of the days label depends on it.
    SetTileControlFlags(m_flags);
    SetQualityStar(false);
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BEFORE_DATA_CHANGED, this,
                                             SLOT(OnBeforeDataChanged(ModelPreviewRoles)), false);
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::AFTER_DATA_CHANGED, this,
                                             SLOT(OnAfterDataChanged(ModelPreviewRoles)), false);
}

// Defined here, where DataSourceRequester is a complete type, as deleting it through
// m_countRequester requires.
TileImageButton::~TileImageButton() = default;

void TileImageButton::ShowNameAndChildrenCount(DataModel const& item)
{
    SetName(item.name);
    // The count has a requester of its own, created on first use, so Recycle has to cancel it
    // separately from the tile's other requests.
    if (!m_countRequester)
        m_countRequester = std::make_unique<DataSourceRequester>();
    m_countRequester->RegisterDataSourceRequestChidrenCount(item.id, [this](int count) { SetCount(count); });
}

void TileImageButton::OnBeforeDataChanged(ModelPreviewRoles role)
{
    // m_previewRefresh is off between the two notifications of a selection-type change; other
    // roles leave it alone.
    if (IsSelectChangeGroup(role))
        m_previewRefresh = false;
}

void TileImageButton::OnAfterDataChanged(ModelPreviewRoles role)
{
    if (IsSelectChangeGroup(role))
        m_previewRefresh = true;
}

void TileImageButton::Build()
{
    setObjectName(QStringLiteral("TileImageButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_imageBtn = new Sorvent::ToolButtonWithImage(this);
    m_imageBtn->setObjectName(QStringLiteral("imageBtn"));
    m_imageBtn->setCheckable(true);
    m_imageBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_imageBtn);

    auto* overlay = new QVBoxLayout(m_imageBtn);
    overlay->setContentsMargins(12, 12, 12, 8);
    auto* top = new QHBoxLayout;
    m_selectedLabel = new QLabel(QStringLiteral("\u2713"), m_imageBtn);
    m_selectedLabel->setObjectName(QStringLiteral("selectedLabel"));
    m_selectedLabel->setAlignment(Qt::AlignCenter);
    m_selectedLabel->setFixedWidth(28);
    top->addWidget(m_selectedLabel);
    top->addStretch();
    m_qualityStar = new QLabel(QStringLiteral("\u2605"), m_imageBtn);
    m_qualityStar->setObjectName(QStringLiteral("qualityStar"));
    top->addWidget(m_qualityStar);
    m_countLabel = new QLabel(m_imageBtn);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setAlignment(Qt::AlignCenter);
    m_countLabel->hide();
    top->addWidget(m_countLabel);
    // The top row has to stay the first item of the overlay: BuildBadges fetches it by position.
    overlay->addLayout(top);
    overlay->addStretch();
    m_photoNameLabel = new ElidedLabelWithExtention(m_imageBtn);
    m_photoNameLabel->setObjectName(QStringLiteral("photoNameLabel"));
    m_photoNameLabel->setTextFormat(Qt::PlainText);
    m_photoNameLabel->setAlignment(Qt::AlignCenter);
    // Copies are told apart by the ends of their names as often as by their starts: both stay.
    m_photoNameLabel->SetElideMode(Qt::ElideMiddle);
    BuildBadges();
    BuildNameEditor(layout);
    // The labels lie on the image button; letting the mouse through keeps clicks and hovering
    // working on the areas they cover. The loop needs BuildBadges to have run, since that creates
    // the days label.
    for (QLabel* label :
         {m_selectedLabel, m_qualityStar, m_countLabel, m_daysLeftLabel, static_cast<QLabel*>(m_photoNameLabel)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    RetranslateUi();
}

void TileImageButton::BuildBadges()
{
    auto* overlay = static_cast<QVBoxLayout*>(m_imageBtn->layout());
    auto* top = static_cast<QHBoxLayout*>(overlay->itemAt(0)->layout());
    m_daysLeftLabel = new QLabel(m_imageBtn);
    m_daysLeftLabel->setObjectName(QStringLiteral("labelDaysLeft"));
    m_daysLeftLabel->setAlignment(Qt::AlignCenter);
    // The top row holds the selection mark at 0, a stretch at 1, the star at 2 and the count at 3.
    // The days label goes in at 2 and a second stretch at 3, which moves the star to 4 and the
    // count to 5. The label thus sits between two stretches, and the delete button is added at the
    // end.
    top->insertWidget(2, m_daysLeftLabel);
    top->insertStretch(3);
    m_deleteButton = new QToolButton(m_imageBtn);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    top->addWidget(m_deleteButton);
    m_favoriteButton = new QToolButton(m_imageBtn);
    m_favoriteButton->setObjectName(QStringLiteral("addFavoriteButton"));
    m_favoriteButton->setCheckable(true);
    m_favoriteButton->setIcon(App::ThemeToggleIcon(QStringLiteral(":/BriskenUI/Buttons/favourite"),
                                                   QStringLiteral(":/BriskenUI/Buttons/favouriteChecked")));
    // The bottom row: the favourite button, then the photo's name in the middle of the rest of the row,
    // which it may take whole.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(m_favoriteButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bottom->addStretch();
    bottom->addWidget(m_photoNameLabel, 0, Qt::AlignVCenter);
    bottom->addStretch();
    overlay->addLayout(bottom);
}

// The editor is keyboard-only: clicks go through it to the tile.
void TileImageButton::BuildNameEditor(QVBoxLayout* layout)
{
    m_nameStack = new QStackedWidget(this);
    m_nameStack->setObjectName(QStringLiteral("stackedWidget"));
    m_nameEdit = new QLineEdit(m_nameStack);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setAlignment(Qt::AlignCenter);
    m_nameEdit->setDragEnabled(false);
    // The rule asks for at least one character: "a b" passes, " a" and "a:b" cannot be typed. The
    // field may be emptied while editing, but Qt sends no editingFinished for text the validator
    // does not accept, so an empty name is not reported from there.
    m_nameEdit->setValidator(new QRegExpValidator(QRegExp(NAME_RULE, Qt::CaseSensitive), m_nameEdit));
    m_nameEdit->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A long name is elided; its tool tip keeps the whole.
    m_nameView = new ElidedLabel(m_nameStack);
    m_nameView->setObjectName(QStringLiteral("nameView"));
    m_nameView->setTextFormat(Qt::PlainText);
    m_nameView->setAlignment(Qt::AlignCenter);
    m_nameStack->addWidget(m_nameEdit);
    m_nameStack->addWidget(m_nameView);
    m_nameStack->setCurrentWidget(m_nameView);
    m_nameStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Takes no space until SetName or rename mode shows it.
    m_nameStack->hide();
    layout->addWidget(m_nameStack);
}

void TileImageButton::RetranslateUi()
{
    m_deleteButton->setText(QCoreApplication::translate("TileImageButton", "Delete"));
    m_favoriteButton->setText(QCoreApplication::translate("TileImageButton", "Favorite"));
    // The buttons show icons; their texts are what the tool tip says.
    for (QToolButton* button : {m_deleteButton, m_favoriteButton})
        button->setToolTip(button->text());
}

void TileImageButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TileImageButton::SetData(DataModel const& data)
{
    // The base goes first: the steps below read the item through GetData, IsDataReady and
    // IsDataLost.
    TileButtonBase::SetData(data);
    UpdateDaysLeft();
    // Anything that is not a photo is looked up among the favourite albums.
    QString const favorites = data.type == ItemType::Photo ? SystemID::FavoritesPhotos : SystemID::FavoritesAlbums;
    RegisterDataSourceRequestIsChildOf(data.id, favorites, [this](bool favorite) { SetFavorite(favorite); });
    // The flags are the same as before, but whether the photo name shows also depends on the new
    // item.
    SetTileControlFlags(m_flags);
}

void TileImageButton::Recycle()
{
    TileButtonBase::Recycle();
    m_clickTimer.stop();
    m_clickPending = false;
    // Requests are cancelled before the fields are reset, so that no late answer about the old
    // item fills them again.
    UnregisterDataSourceRequest();
    if (m_countRequester)
        m_countRequester->UnregisterDataSourceRequest();
    if (IsRenameMode()) {
        // Taking the focus away would otherwise send editingFinished and report a rename for the
        // item the tile is leaving.
        QSignalBlocker const blocker(m_nameEdit);
        m_nameEdit->clearFocus();
        m_nameStack->setCurrentWidget(m_nameView);
    }
    SetFavorite(false);
    SetCount(-1);
    m_daysLeftLabel->clear();
    SetQualityStar(false);
}

void TileImageButton::UpdateDaysLeft()
{
    // Called for new data and again when the archive's storage duration changes; tiles without the
    // days label, or without an item yet, ask nothing.
    if (!m_daysLeft || !IsDataReady())
        return;
    RegisterDataSourceRequestDaysLeft(GetData().id, [this](int days) { SetDaysLeft(days); });
}

void TileImageButton::SetDaysLeft(int days)
{
    m_daysLeftLabel->setText(Util::GetLocalizedNumberOfDays(days));
    SetStyleProperty(m_daysLeftLabel, "fewDaysLeft", days < FEW_DAYS);
}

void TileImageButton::SetFavorite(bool favorite)
{
    if (m_favoriteButton->isChecked() == favorite)
        return;
    QSignalBlocker blocker(m_favoriteButton);
    // The check state is set before the visibility, because under FavoriteButtonIfSet the button
    // shows only while checked.
    m_favoriteButton->setChecked(favorite);
    m_favoriteButton->setVisible(NeedShowFavouriteBtn(m_flags));
}

bool TileImageButton::NeedShowFavouriteBtn(std::uint32_t flags) const
{
    if (flags & TileControlFlags::FavoriteButton)
        return true;
    if (flags & TileControlFlags::FavoriteButtonIfSet)
        return m_favoriteButton->isChecked();
    return false;
}

bool TileImageButton::CheckFavotite() const
{
    return m_favoriteButton->isChecked();
}

void TileImageButton::OnArchiveStorageDurationChanged(int, int)
{
    UpdateDaysLeft();
}

void TileImageButton::OnShowPhotoNameChanged()
{
    // An unselected tile needs no update here: SetTileControlFlags reads the preference on each
    // call, so the next hover picks it up.
    if (!CheckSelected())
        return;
    bool const hovered = m_imageBtn->underMouse();
    SetTileControlFlags(FlagsFor(hovered, true));
    UiSetHovered(hovered);
}

bool TileImageButton::IsRenameMode() const
{
    // The current page of the stack is the only record of rename mode, so switching the page is
    // what enters or leaves it.
    return m_nameStack->currentWidget() == m_nameEdit;
}

void TileImageButton::OnRenameModeActivated()
{
    m_nameStack->show();
    // The editor's page has to be shown before it can take the focus. Selecting all lets the first
    // key typed replace the old name.
    m_nameStack->setCurrentWidget(m_nameEdit);
    Util::RemoveMacFocusBorder(m_nameEdit);
    m_nameEdit->setFocus(Qt::OtherFocusReason);
    m_nameEdit->selectAll();
}

// A taken name keeps the editor open; any other, the unchanged one included, is reported.
void TileImageButton::OnRenameModeDeactivated()
{
    QString const text = m_nameEdit->text();
    // An unchanged name skips the check for taken names. With an item called "Rome", typing a
    // taken "Paris" keeps the editor open and sends nothing, while leaving "Rome" closes it and
    // emits rename.
    bool const changed = !IsDataReady() || text != GetData().name;
    if (changed && CheckContainsName()) {
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_nameEdit->clearFocus();
    m_nameStack->setCurrentWidget(m_nameView);
    emit rename(ItemRenameInfo(LaunchMode::ContextMenu, GetIndex(), text));
}

void TileImageButton::Rename(QString const& name)
{
    SetName(name);
    // A name from a dialog is shown at once and reported as LaunchMode::Dialog, where the inline
    // editor reports ContextMenu.
    emit rename(ItemRenameInfo(LaunchMode::Dialog, GetIndex(), name));
}

std::uint32_t TileImageButton::FlagsFor(bool hovered, bool selected) const
{
    if (hovered && selected)
        return m_settings.HoveredAndSelected();
    if (hovered)
        return m_settings.hovered;
    return selected ? m_settings.selected : m_settings.normal;
}

void TileImageButton::SetTileControlFlags(std::uint32_t flags)
{
    m_selectedLabel->setVisible(flags & TileControlFlags::SelectedMark);
    m_deleteButton->setVisible(flags & TileControlFlags::DeleteButton);
    // The new flags are passed in because m_flags still holds the old ones until the end of this
    // method.
    m_favoriteButton->setVisible(NeedShowFavouriteBtn(flags));
    m_countLabel->setVisible((flags & TileControlFlags::CountBadge) && !m_countLabel->text().isEmpty());
    // Follows the tile's settings rather than the current flags, so hovering or selecting does not
    // change it.
    m_daysLeftLabel->setVisible(m_daysLeft);
    m_photoNameShown = (flags & TileControlFlags::PhotoName) && IsDataReady() && !IsDataLost() && PhotoNamePreference();
    m_photoNameLabel->setVisible(m_photoNameShown);
    // Has to follow the favourite button's visibility, which decides how much width is left for
    // the name.
    if (m_photoNameShown)
        SetPhotoName();
    m_flags = flags;
}

void TileImageButton::SetPhotoName()
{
    if (!IsDataReady())
        return;
    // The width limit is set before the text is elided, so that the name is cut to the current
    // room. The text is the file name from the item's path, not the item's name that SetName
    // shows.
    m_photoNameLabel->setMaximumWidth(PhotoNameRoom());
    m_photoNameLabel->SetOriginText(GetData().path.filename().toQString());
    m_photoNameLabel->UpdateViewText();
}

void TileImageButton::SetName(QString const& name)
{
    m_nameEdit->setText(name);
    static_cast<ElidedLabel*>(m_nameView)->SetOriginText(name);
    m_nameStack->show();
}

void TileImageButton::SetCount(int count)
{
    // The badge has a ground of its own, so it shows only once there is a count to put on it.
    if (count < 0) {
        m_countLabel->clear();
        m_countLabel->setToolTip(QString());
        m_countLabel->hide();
        return;
    }
    // A count equal to MAX_COUNT is still written out. From one more on, the badge shows the fixed
    // text and the tool tip gives the exact number.
    bool const capped = count > MAX_COUNT;
    m_countLabel->setText(capped ? QString::fromLatin1(MAX_COUNT_STRING) : QString::number(count));
    m_countLabel->setToolTip(capped ? QString::number(count) : QString());
    m_countLabel->setVisible(m_flags & TileControlFlags::CountBadge);
}

QString TileImageButton::GetShownPhotoName() const
{
    // The full name, not the elided text on screen. It is the last one set, even while the label
    // is hidden.
    return m_photoNameLabel->GetOriginText();
}

void TileImageButton::OnClicked(bool checked)
{
    // The first click takes effect at once. A second one within CLICK_INTERVAL_MS has already
    // toggled the button, so it is toggled back: an unselected tile goes on with the first click,
    // off with the second, and SetSelected(true) restores it. A double click thus ends as the
    // first click left it.
    if (!m_clickPending) {
        OnSelected(checked);
        m_clickTimer.start();
        m_clickPending = true;
        return;
    }
    SetSelected(!m_imageBtn->isChecked());
    m_clickPending = false;
}

void TileImageButton::OnHoverChanged(bool hovered)
{
    // Flags first: UiSetHovered reads m_photoNameShown, which they update.
    SetTileControlFlags(FlagsFor(hovered, CheckSelected()));
    UiSetHovered(hovered);
}

void TileImageButton::SetSelected(bool selected)
{
    // Done even when the selection stays the same, since the flags also depend on where the mouse
    // is now.
    SetTileControlFlags(FlagsFor(m_imageBtn->underMouse(), selected));
    if (m_imageBtn->isChecked() == selected)
        return;
    QSignalBlocker blocker(m_imageBtn);
    // The check state changes before UiSetSelected, whose hover styling reads it.
    m_imageBtn->setChecked(selected);
    UiSetSelected(selected);
}

void TileImageButton::UiSetSelected(bool selected)
{
    UiSetHovered(m_imageBtn->underMouse());
    SetStyleProperty(m_selectedLabel, "selectedLabelHovered", selected);
    SetStyleProperty(m_imageBtn, "stateChecked", selected);
}

void TileImageButton::UiSetHovered(bool hovered)
{
    // The property marks a tile with its photo name on show: a selected tile with the name visible
    // has it without the mouse, while a hovered one whose name is turned off does not.
    SetStyleProperty(m_imageBtn, "stateHovered", (hovered || m_imageBtn->isChecked()) && m_photoNameShown);
}

bool TileImageButton::CheckSelected() const
{
    return m_imageBtn->isChecked();
}

void TileImageButton::SetQualityStar(bool shown)
{
    m_qualityStar->setVisible(shown);
}

void TileImageButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // width() already has its new value here, so the name is cut again to fit the resized tile.
    m_photoNameLabel->setMaximumWidth(PhotoNameRoom());
    m_photoNameLabel->UpdateViewText();
}

// The bottom row of the photo, as wide as the tile, less its margins and the favourite button.
int TileImageButton::PhotoNameRoom() const
{
    QMargins const margins = m_imageBtn->layout()->contentsMargins();
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // tile is not on screen yet, and the button's width would be missed.
    int const favourite = m_favoriteButton->isHidden() ? 0 : m_favoriteButton->sizeHint().width();
    // With a width of 200, side margins of 12 each and a button 30 wide, 146 is left, or 176 with
    // the button hidden. A tile narrower than its margins gives 0, not a negative width.
    return std::max(0, width() - margins.left() - margins.right() - favourite);
}

} // namespace Kelvor::Brisken
