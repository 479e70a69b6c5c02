/*
 * Shows the header of a group and turns its select-all button into a model edit. setData takes
 * over the title and the items; the title is shortened again on each resize, while the list of
 * places is worked out later by a timer. A toggle stores a pending action and emits
 * editingFinished, and getData writes that action once. States set from code block the boxes'
 * signals, so they do not come back as if the user had clicked.
 */
#include "BriskenUI/UI/Tiles/ItemRowWidget.h"

#include "BriskenUI/Model/IItemModelGroup.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "SorventUtil/ClickableLabel.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <tuple>

namespace Kelvor::Brisken {
namespace {

enum PendingAction : int { NoAction = 0, SelectGroup = 1, UnselectGroup = 2 };

int const MAX_PLACES = 10;

} // namespace

QString ItemRowWidget::GetGeoNameList(DataModels const& data)
{
    // The country is part of the key, so places of the same name in two countries are counted
    // apart.
    std::map<std::pair<QString, QString>, int> counts;
    for (auto const& item : data) {
        if (!item.geo.place.isEmpty())
            ++counts[{item.geo.country, item.geo.place}];
    }
    std::vector<std::pair<std::pair<QString, QString>, int>> places(counts.begin(), counts.end());
    // The stable sort keeps the map's order by country and place among equal counts. Rome in Italy
    // with 3 items, and Oslo and Bergen in Norway with 1 each, give "Rome, Bergen, Oslo".
    std::stable_sort(places.begin(), places.end(), [](auto const& a, auto const& b) { return a.second > b.second; });
    QString text;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Reached only when there is an eleventh place: 12 places give ten names and an ellipsis,
        // exactly ten give none.
        if (i == MAX_PLACES) {
            text += QChar(0x2026);
            break;
        }
        if (i > 0)
            text += ", ";
        text += places[i].first.second;
    }
    return text;
}

namespace {

Sorvent::ClickableLabel* MakeLabel(QString const& name, QWidget* parent)
{
    auto* label = new Sorvent::ClickableLabel(parent);
    label->setObjectName(name);
    label->setIndent(0);
    // Titles and place names are data, so characters that look like markup must show as they are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ItemRowWidget::ItemRowWidget(IItemModelPreview::Type type, std::unique_ptr<IShortener>&& shortener, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags()), m_kind(type), m_geoTimer(std::make_unique<QTimer>()),
      m_shortener(std::move(shortener))
{
    // Has to come first, since the lines below use the child widgets it creates.
    BuildWidgets();
    m_geoTimer->setSingleShot(true);
    m_geoTimer->setInterval(100);
    // The type is read as a set of bits: one with 2 and 8 set shows the title and the places but
    // no roll-up box.
    m_labelTitle->setVisible(m_kind & TitleBit);
    m_labelGeo->setVisible(m_kind & PlacesBit);
    m_labelGeoImage->setVisible(m_kind & PlacesBit);
    m_checkBoxRoolUp->setVisible(m_kind & RollUpBit);
    for (auto* label : {m_labelTitle, m_labelGeo, m_labelGeoImage}) {
        label->SetTransparentForMouseEvents(false);
        // A click on a label acts as a click on the button, so it takes the same path through
        // `toggled`.
        connect(label, &Sorvent::ClickableLabel::clicked, m_checkBoxSelectAll, &QToolButton::click);
    }
    connect(m_checkBoxSelectAll, &QToolButton::toggled, this, [this](bool on) { OnSelectStateChanged(on); });
    connect(m_checkBoxRoolUp, &QCheckBox::stateChanged, this,
            [this](int state) { emit setRollUp(state != Qt::Unchecked); });
    connect(m_geoTimer.get(), &QTimer::timeout, this, &ItemRowWidget::UpdateGeoText);
}

// Defined here because the header only declares QTimer, and its unique_ptr needs the full type to
// delete it.
ItemRowWidget::~ItemRowWidget() = default;

void ItemRowWidget::BuildWidgets()
{
    setObjectName("ItemRowWidget");
    resize(251, 33);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(18, 0, 0, 0);
    m_checkBoxSelectAll = new QToolButton(this);
    m_checkBoxSelectAll->setObjectName("checkBoxSelectAll");
    m_checkBoxSelectAll->setCheckable(true);
    m_checkBoxSelectAll->setShortcut(QKeySequence());
    m_labelTitle = MakeLabel("labelTitle", this);
    m_labelGeoImage = MakeLabel("labelGeoImage", this);
    m_labelGeo = MakeLabel("labelGeo", this);
    m_checkBoxRoolUp = new QCheckBox(this);
    m_checkBoxRoolUp->setObjectName("checkBoxRoolUp");
    layout->addWidget(m_checkBoxSelectAll);
    layout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_labelTitle);
    layout->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_labelGeoImage);
    layout->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_labelGeo);
    layout->addWidget(m_checkBoxRoolUp);
    // Takes the spare width, which keeps the widgets before it together at the start of the line.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void ItemRowWidget::setData(QModelIndex const& index)
{
    if (m_kind & TitleBit) {
        QString const title = index.data(RoleGroupName).toString();
        // A reused header keeps no tool tip of the title it showed before.
        if (title != m_title)
            m_labelTitle->setToolTip(QString());
        m_title = title;
        UpdateTitle();
    }
    if (m_kind & PlacesBit) {
        int const previous = m_groupIndex;
        // Without a group the index stays as it was, and so does the text of the label.
        if (auto const* group = index.data(RoleItemGroup).value<IItemModelGroup::Ptr>())
            m_groupIndex = group->GetGroupIndex();
        // A reused header shows no places of the group it showed before.
        if (m_groupIndex != previous)
            m_labelGeo->clear();
        m_groupData = index.data(RoleGroupData).value<DataModels>();
        // Starting a running timer restarts its 100 ms, so a burst of calls while scrolling leads
        // to one count of the places, made for the last group.
        m_geoTimer->start();
    }
    // Without the blocker, showing the model's state would fire `toggled` and be sent back as an
    // edit.
    QSignalBlocker const blocker(m_checkBoxSelectAll);
    m_checkBoxSelectAll->setChecked(index.data(RoleGroupSelected).toBool());
}

void ItemRowWidget::getData(QAbstractItemModel* model, QModelIndex const& index) const
{
    if (m_pendingAction == NoAction)
        return;
    model->setData(index, m_groupIndex, m_pendingAction == SelectGroup ? RoleSelectGroup : RoleUnselectGroup);
    // Cleared after writing, so a second commit of the same editor changes nothing.
    m_pendingAction = NoAction;
}

void ItemRowWidget::SetRollUp(bool rolledUp)
{
    // Keeps setRollUp from being emitted for a state that the caller already knows.
    QSignalBlocker const blocker(m_checkBoxRoolUp);
    m_checkBoxRoolUp->setChecked(rolledUp);
}

QString ItemRowWidget::GeoText() const
{
    return m_labelGeo->text();
}

void ItemRowWidget::OnSelectStateChanged(int)
{
    // Set before the emit, because getData reads it when the edit is committed.
    m_pendingAction = m_checkBoxSelectAll->isChecked() ? SelectGroup : UnselectGroup;
    emit editingFinished(this);
}

void ItemRowWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The room for the title depends on the width, so the full m_title is shortened anew and not
    // the text shown.
    UpdateTitle();
}

void ItemRowWidget::UpdateTitle()
{
    auto const [shown, toolTip] = m_shortener->GetElideStr(m_title, this, Qt::ElideLeft);
    m_labelTitle->setText(shown);
    // An empty tool tip from the shortener leaves the present one in place; setData clears it when
    // the title changes.
    if (!toolTip.isEmpty())
        m_labelTitle->setToolTip(toolTip);
}

void ItemRowWidget::UpdateGeoText()
{
    m_labelGeo->setText(GetGeoNameList(m_groupData));
    // The label gets its new width now, not at a later layout pass that a paint could come before.
    layout()->activate();
}

} // namespace Kelvor::Brisken
