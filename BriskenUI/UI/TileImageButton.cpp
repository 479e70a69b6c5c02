/*
 * Builds the picture tile and keeps its overlays and style in step with hover, selection and data.
 * Hover and SetSelected choose a flag word with FlagsFor, and SetTileControlFlags turns it into
 * visible labels. The checked state of m_imageBtn is the one record of the selection, which the
 * styling reads back. A user's click goes through OnSelected and is announced, while SetSelected
 * changes the tile silently. Flags are applied before UiSetHovered, since that reads
 * m_photoNameShown.
 */
#include "BriskenUI/UI/TileImageButton.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"

#include "BriskenUtil/UI/ElidedLabel.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

namespace Kelvor::Brisken {
namespace {

// Tile width withheld from the photo name: a tile 250 wide leaves the name at most 160, and one of
// 60 leaves 0.
constexpr int NAME_INSET = 90;

void SetStyleProperty(QWidget* widget, char const* name, bool value)
{
    // Style sheet selectors on a property are not evaluated again when the property changes;
    // unpolish and polish force that.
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
    // Must come before the connects and the flag calls below, which use the widgets it creates.
    Build();
    connect(m_imageBtn, &QToolButton::clicked, this, &TileImageButton::OnClicked);
    connect(m_imageBtn, &Sorvent::ToolButtonWithImage::hoverEnter, this, [this] { OnHoverChanged(true); });
    connect(m_imageBtn, &Sorvent::ToolButtonWithImage::hoverLeave, this, [this] { OnHoverChanged(false); });
    connect(&m_clickTimer, &QTimer::timeout, this, [this] { m_clickPending = false; });
    m_imageBtn->SetPaintBeforeStyling(false);
    m_imageBtn->SetAutoScalePreview(true);
    SetTileControlFlags(m_settings.normal);
    // Only the normal word decides this, once, at construction; the hovered and selected words
    // have no say.
    if (m_settings.normal & TileControlFlags::DoubleClickOpens) {
        connect(m_imageBtn, &Sorvent::ToolButtonWithImage::doubleClicked, this, [this] {
            // With the timer stopped, m_clickPending stays set until the next click clears it,
            // however long the button is held down.
            m_clickTimer.stop();
            emit doubleclicked(LaunchMode::TileDoubleClick, GetIndex());
        });
    }
    SetQualityStar(false);
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::BEFORE_DATA_CHANGED, this,
                                             SLOT(OnBeforeDataChanged(ModelPreviewRoles)), false);
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::AFTER_DATA_CHANGED, this,
                                             SLOT(OnAfterDataChanged(ModelPreviewRoles)), false);
}

// Defined here, where DataSourceRequester is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TileImageButton::~TileImageButton() = default;

void TileImageButton::ShowNameAndChildrenCount(DataModel const& item)
{
    SetName(item.name);
    // Made on first use and kept for later records. Until SetCount is called the badge stays
    // hidden, or keeps the previous count on a reused tile.
    if (!m_countRequester)
        m_countRequester = std::make_unique<DataSourceRequester>();
    m_countRequester->RegisterDataSourceRequestChidrenCount(item.id, [this](int count) { SetCount(count); });
}

void TileImageButton::OnBeforeDataChanged(ModelPreviewRoles role)
{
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

    // This layout lies on the button itself, so its labels float over the picture; m_nameView goes
    // into the outer layout and takes up space below it.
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
    // Plain text here and below keeps markup characters in a name from being read as rich text.
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setAlignment(Qt::AlignCenter);
    m_countLabel->hide();
    top->addWidget(m_countLabel);
    overlay->addLayout(top);
    overlay->addStretch();
    m_photoNameLabel = new ElidedLabel(m_imageBtn);
    m_photoNameLabel->setObjectName(QStringLiteral("photoNameLabel"));
    m_photoNameLabel->setTextFormat(Qt::PlainText);
    m_photoNameLabel->setAlignment(Qt::AlignCenter);
    overlay->addWidget(m_photoNameLabel, 0, Qt::AlignHCenter);
    m_nameView = new QLabel(this);
    m_nameView->setObjectName(QStringLiteral("nameView"));
    m_nameView->setTextFormat(Qt::PlainText);
    m_nameView->setAlignment(Qt::AlignCenter);
    m_nameView->hide();
    layout->addWidget(m_nameView);
    // The labels cover parts of the button; without this attribute they would take the clicks and
    // hover meant for it.
    for (QLabel* label : {m_selectedLabel, m_qualityStar, m_countLabel, static_cast<QLabel*>(m_photoNameLabel)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TileImageButton::SetData(DataModel const& data)
{
    TileButtonBase::SetData(data);
    // The flags are unchanged, but whether the photo name shows, and which name, depends on the
    // record just stored.
    SetTileControlFlags(m_flags);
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
    // The flag alone is not enough: the name is also hidden while the data is not ready or is
    // lost.
    m_photoNameShown = (flags & TileControlFlags::PhotoName) && IsDataReady() && !IsDataLost();
    m_photoNameLabel->setVisible(m_photoNameShown);
    if (m_photoNameShown)
        SetPhotoName();
    m_flags = flags;
}

void TileImageButton::SetPhotoName()
{
    if (!IsDataReady())
        return;
    // Width and text are set before UpdateViewText, which refreshes the shown text from them.
    m_photoNameLabel->setMaximumWidth(std::max(0, width() - NAME_INSET));
    m_photoNameLabel->SetOriginText(GetData().path.filename().toQString());
    m_photoNameLabel->UpdateViewText();
}

void TileImageButton::SetName(QString const& name)
{
    m_nameView->setText(name);
    m_nameView->show();
}

void TileImageButton::SetCount(int count)
{
    m_countLabel->setText(QString::number(count));
    m_countLabel->show();
}

QString TileImageButton::GetShownPhotoName() const
{
    return m_photoNameLabel->GetOriginText();
}

// The first click selects and opens a window of CLICK_INTERVAL_MS. A second click within it has
// already toggled the button back, so the toggle is undone: unchecked, click one checks and
// reports true, click two unchecks, and SetSelected(true) checks again without another
// selectChanged.
void TileImageButton::OnClicked(bool checked)
{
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
    SetTileControlFlags(FlagsFor(hovered, CheckSelected()));
    UiSetHovered(hovered);
}

void TileImageButton::SetSelected(bool selected)
{
    // Done before the early return, because the button may already have the wanted state while the
    // labels still follow an older flag word.
    SetTileControlFlags(FlagsFor(m_imageBtn->underMouse(), selected));
    if (m_imageBtn->isChecked() == selected)
        return;
    // Keeps toggled from reaching listeners when the selection is set by code.
    QSignalBlocker blocker(m_imageBtn);
    m_imageBtn->setChecked(selected);
    // Has to follow setChecked, since UiSetHovered reads isChecked.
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
    // A checked tile counts as hovered too, but only while its photo name shows: a hovered tile
    // without a name gets false.
    SetStyleProperty(m_imageBtn, "stateHovered", (hovered || m_imageBtn->isChecked()) && m_photoNameShown);
}

bool TileImageButton::CheckSelected() const
{
    return m_imageBtn->isChecked();
}

// The star is shown or hidden only here; SetTileControlFlags does not touch it.
void TileImageButton::SetQualityStar(bool shown)
{
    m_qualityStar->setVisible(shown);
}

void TileImageButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_photoNameLabel->setMaximumWidth(std::max(0, width() - NAME_INSET));
    m_photoNameLabel->UpdateViewText();
}

} // namespace Kelvor::Brisken
