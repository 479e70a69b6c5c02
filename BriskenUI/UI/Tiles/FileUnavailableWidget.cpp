/*
 * Lays a notice over a tile with the file's name, a delete button and a find button, and scales it
 * with the tile. Both buttons emit signals that carry the widget's own copy of the record and are
 * registered on the bus. Resizing and showing lead to UpdateSize, which computes four measures and
 * rewrites the style rules only when one of them has changed.
 */
#include "BriskenUI/UI/Tiles/FileUnavailableWidget.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenUtil/UI/ElidedLabel.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "Oskelt/ObjectsConnector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// Grows linearly from base at value == from to base + span at from + divisor, clamped to low and
// high. The gap at height 150 is 10 + 18 * 46 / 115 = 10 + 7 = 17, as the integer division drops
// the fraction; at height 60 the sum is 4 and is raised to 10.
int Scaled(int base, int span, int value, int from, int divisor, int low, int high)
{
    return std::clamp(base + (span * (value - from)) / divisor, low, high);
}

// Qt style sheets write the :: of a class name as --, and the closing space makes the rule apply
// to descendants of this widget. Renaming the class or its namespaces means changing this text as
// well.
QString const RULE_PREFIX = QStringLiteral("Kelvor--Brisken--FileUnavailableWidget ");

} // namespace

FileUnavailableWidget::FileUnavailableWidget(DataModel const& data, QWidget* parent) : QWidget(parent), m_data(data)
{
    setObjectName(QStringLiteral("FileUnavailableWidget"));
    // A plain QWidget subclass does not draw a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    Build();
    connect(m_findButton, &QToolButton::clicked, this, [this] { emit findFile(LaunchMode::TileButton, m_data); });
    connect(m_deleteButton, &QToolButton::clicked, this,
            [this] { emit deleteData(LaunchMode::TileButton, DataModels{m_data}, true); });
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::FIND_FILE, this,
                                            SIGNAL(findFile(LaunchMode, const DataModel&)), false);
    Util::ObjectsConnector::registerEmitter(BriskenInt::IObjectsConnectorID::DELETE_DATA, this,
                                            SIGNAL(deleteData(LaunchMode, const DataModels&, bool)), false);
}

void FileUnavailableWidget::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 12, 12, 0);
    top->addStretch();
    m_deleteButton = new QToolButton(this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setToolTip(tr("Delete")); // it shows an icon
    top->addWidget(m_deleteButton);
    layout->addLayout(top);

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(25, 0, 25, 0);
    middle->addStretch();
    m_labelText = new ElidedLabel(this);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelText->setTextFormat(Qt::PlainText);
    m_labelText->setAlignment(Qt::AlignCenter);
    // Eliding in the middle keeps the start of the name and its extension readable.
    m_labelText->SetElideMode(Qt::ElideMiddle);
    m_labelText->SetOriginText(GetFileName());
    middle->addWidget(m_labelText);
    m_labelTextAfter = new QLabel(tr("not found"), this);
    m_labelTextAfter->setObjectName(QStringLiteral("labelTextAfter"));
    m_labelTextAfter->setAlignment(Qt::AlignCenter);
    middle->addWidget(m_labelTextAfter);
    middle->addStretch();
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_findButton = new QToolButton(this);
    m_findButton->setObjectName(QStringLiteral("findButton"));
    m_findButton->setText(tr("Find"));
    m_findButton->setProperty("styleTag", QStringLiteral("greenButtonOnDialog"));
    bottom->addWidget(m_findButton);
    bottom->addStretch();
    layout->addLayout(bottom);
    m_bottomGap = new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The layout owns the spacer from here on; m_bottomGap is kept only to resize it.
    layout->addItem(m_bottomGap);
}

QString FileUnavailableWidget::GetFileName() const
{
    return m_data.path.filename().toQString();
}

// Each rule replaces the one before it, so resizing never grows the style sheets. Rules that would not
// change are not set again: every rule set makes the widget's style anew.
void FileUnavailableWidget::UpdateSize()
{
    int const w = width();
    int const h = height();
    int const gap = Scaled(10, 18, h, 104, 115, 10, 28);
    int const buttonWidth = Scaled(99, 61, w, 153, 168, 99, 160);
    int const buttonHeight = Scaled(20, 10, h, 104, 115, 20, 30);
    int const font = Scaled(12, 4, h, 104, 115, 12, 16);
    std::array<int, 4> const measures{{gap, buttonWidth, buttonHeight, font}};
    // The first call always gets past this test: m_applied starts at -1 and the clamps keep every
    // measure at 10 or more.
    if (measures == m_applied)
        return;
    m_applied = measures;
    m_bottomGap->changeSize(0, gap, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One arg call fills both places of the same number: at 237 by 150 both widths become 129px
    // and both heights 24px.
    m_findButton->setStyleSheet(
        RULE_PREFIX +
        QStringLiteral("#findButton { min-width: %1px; max-width: %1px; min-height: %2px; max-height: %2px;}")
            .arg(buttonWidth)
            .arg(buttonHeight));
    m_labelText->setStyleSheet(RULE_PREFIX + QStringLiteral("#labelText { font-size: %1px; }").arg(font));
    m_labelTextAfter->setStyleSheet(RULE_PREFIX + QStringLiteral("#labelTextAfter { font-size: %1px; }").arg(font));
    if (layout())
        layout()->invalidate();
}

void FileUnavailableWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateSize();
}

void FileUnavailableWidget::showEvent(QShowEvent* event)
{
    adjustSize();
    // Measures the size adjustSize has settled on. If a resize event has already applied the same
    // measures, this call returns early.
    UpdateSize();
    QWidget::showEvent(event);
}

} // namespace Kelvor::Brisken
