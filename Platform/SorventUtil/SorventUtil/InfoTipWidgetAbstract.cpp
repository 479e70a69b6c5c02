/*
 * Shows a provider's tip in a balloon and remembers in the application settings that the user
 * ticked it away. show() reads that flag, lets PrepareUI fill the content, then sizes, anchors and
 * shows the balloon and starts the hide timer. The timer and the close button both end in hide(),
 * so hideEvent is the one place that writes the flag. A provider without a settings name gives a
 * tip that is neither suppressed nor remembered.
 */
#include "SorventUtil/InfoTipWidgetAbstract.h"

#include "SorventUtil/IToolTipProvider.h"

#include "Quolm/Application.h"

#include <QCheckBox>
#include <QEvent>
#include <QToolButton>

namespace Kelvor::Sorvent {
namespace {

// Swaps opposite sides and keeps the centre flags: POSITION_BOTTOM | POSITION_HCENTER (24) becomes
// POSITION_TOP | POSITION_HCENTER (20).
int Mirrored(int flags)
{
    int mirrored = flags & (POSITION_HCENTER | POSITION_VCENTER);
    if (flags & POSITION_LEFT)
        mirrored |= POSITION_RIGHT;
    if (flags & POSITION_RIGHT)
        mirrored |= POSITION_LEFT;
    if (flags & POSITION_TOP)
        mirrored |= POSITION_BOTTOM;
    if (flags & POSITION_BOTTOM)
        mirrored |= POSITION_TOP;
    return mirrored;
}

// A side alone points at the middle of that side.
int Centred(int flags)
{
    bool const horizontal = flags & (POSITION_LEFT | POSITION_RIGHT);
    bool const vertical = flags & (POSITION_TOP | POSITION_BOTTOM);
    if (horizontal && !vertical)
        flags |= POSITION_VCENTER;
    if (vertical && !horizontal)
        flags |= POSITION_HCENTER;
    return flags;
}

} // namespace

InfoTipWidgetAbstract::InfoTipWidgetAbstract(IToolTipProvider* provider, QWidget* placeAt)
    : WidgetWithArrowBase(nullptr), m_provider(provider), m_placeAt(placeAt), m_check(new QCheckBox(this)),
      m_close(new QToolButton(this))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // An open balloon must not keep the application running once its last real window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_close->setObjectName("closeButton");
    m_check->setObjectName("checkBox");
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    // The balloon has no parent, so it has to be told when its anchor goes.
    if (placeAt)
        connect(placeAt, &QObject::destroyed, this, &QObject::deleteLater);
    Retranslate();
    SetPosition(m_position);
}

InfoTipWidgetAbstract::~InfoTipWidgetAbstract()
{
    // A provider that answers false stays with its owner and must outlive the balloon, which holds
    // a raw pointer.
    if (m_provider && m_provider->NeedToDelete())
        delete m_provider;
}

void InfoTipWidgetAbstract::SetPosition(Position position)
{
    m_position = position;
    PositionSettings settings;
    // POSITION_BOTTOM anchors at the bottom middle (24), and the arrow sits on the balloon's
    // opposite edge, top middle (20).
    settings.anchorPosition = Centred(position);
    settings.tipPosition = Centred(Mirrored(position));
    UpdatePositionSettings(settings);
}

void InfoTipWidgetAbstract::SetPositionOffset(int alongEdge, int away)
{
    SetOffset(QPoint(alongEdge, away));
}

void InfoTipWidgetAbstract::SetHideDelay(int milliseconds)
{
    // Negative delays count as 0. Only show() reads the value, so a countdown already running is
    // not changed.
    m_hideDelay = milliseconds > 0 ? milliseconds : 0;
}

QString InfoTipWidgetAbstract::SettingsKey() const
{
    auto const name = m_provider ? m_provider->GetSettingsName() : QString();
    return name.isEmpty() ? QString() : QString(SETTINGS_GROUP) + name;
}

bool InfoTipWidgetAbstract::IsSuppressed() const
{
    auto const key = SettingsKey();
    return !key.isEmpty() && App::Application::GetSettingsManager()->Read(key, false).toBool();
}

void InfoTipWidgetAbstract::show(bool full)
{
    if (!m_provider || IsSuppressed())
        return;
    // The content comes first, because adjustSize measures what PrepareUI has filled in and made
    // visible.
    PrepareUI(full);
    adjustSize();
    SetAnchorWidget(m_placeAt);
    QWidget::show();
    if (m_hideDelay > 0)
        m_hideTimer.start(m_hideDelay);
}

void InfoTipWidgetAbstract::PrepareUI(bool full)
{
    m_check->setChecked(false);
    // Without a settings key there is nowhere to keep the answer, so the check control stays
    // hidden even when `full` is set.
    m_check->setVisible(full && !SettingsKey().isEmpty());
    UpdateText();
}

void InfoTipWidgetAbstract::UpdateText()
{
    setAccessibleDescription(m_provider ? m_provider->GetDescription() : QString());
}

void InfoTipWidgetAbstract::Retranslate()
{
    m_check->setText(tr("Do not show again"));
    m_close->setToolTip(tr("Close"));
    m_close->setText(QStringLiteral("\u00D7"));
}

void InfoTipWidgetAbstract::changeEvent(QEvent* event)
{
    WidgetWithArrowBase::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    UpdateText();
}

void InfoTipWidgetAbstract::hideEvent(QHideEvent* event)
{
    // A balloon closed early would otherwise leave its countdown running, which could cut short a
    // later showing without a delay.
    m_hideTimer.stop();
    auto const key = SettingsKey();
    if (!key.isEmpty() && m_check->isChecked())
        App::Application::GetSettingsManager()->Write(key, true);
    WidgetWithArrowBase::hideEvent(event);
}

} // namespace Kelvor::Sorvent
